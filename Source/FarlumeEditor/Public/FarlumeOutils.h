#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"

#include "FarlumeOutils.generated.h"

UCLASS()
class UFarlumeOutils : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	/**
	 * État de l'éclairage PRÉCALCULÉ (Lightmass) de la carte ouverte dans l'éditeur, en JSON :
	 * {"carte": "/Game/...", "objets_non_construits": N, "captures_non_construites": M}. Mêmes compteurs que le message
	 * « LIGHTING NEEDS TO BE REBUILT » de la fenêtre d'Unreal. Aucune carte ouverte : {"carte": ""}.
	 */
	UFUNCTION(BlueprintCallable, Category = "Farlume", meta = (ToolTip = "État de l'éclairage PRÉCALCULÉ (Lightmass) de la carte ouverte dans l'éditeur, en JSON :\n{\"carte\": \"/Game/...\", \"objets_non_construits\": N, \"captures_non_construites\": M}. Mêmes compteurs que le message\n« LIGHTING NEEDS TO BE REBUILT » de la fenêtre d'Unreal. Aucune carte ouverte : {\"carte\": \"\"}."))
	static FString EtatEclairage();
};

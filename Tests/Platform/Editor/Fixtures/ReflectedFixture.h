#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "ReflectedFixture.generated.h"

// A reflected class as a module declares one: only its script-callable static function is
// offered to the editor's Python.
UCLASS()
class UOutilsEssai : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	/** Documentation with "quotes" (and brackets) { } that the reader must pass over. */
	UFUNCTION(BlueprintCallable, Category = "Essai", meta = (ToolTip = "Texte (avec) {\"cle\": 1} « guillemets »"))
	static FString EtatEssai();

	// Not offered to scripts.
	UFUNCTION()
	static void Interne(int32 Valeur);
};

#pragma once

#include "EnvironnementModule.h"
#include "PageTest.h"

#include "Core/Palette.h"
#include "Dom/JsonObject.h"
#include "Widgets/Layout/SBox.h"
#include "Window/SFarlumeFenetre.h"

#include <initializer_list>
#include <string>

// What a page box holds now: a rebuild puts a new widget there.
inline const SWidget* ContenuDe(const TSharedPtr<SBox>& Boite)
{
	return &Boite->GetContent().Get();
}

inline ReponsePont ReponseFactice()
{
	const ReponsePont Reponse = MakeShared<FJsonObject>();
	Reponse->SetStringField(TEXT("message"), TEXT("kept"));
	return Reponse;
}

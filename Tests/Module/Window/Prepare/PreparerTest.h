#pragma once

#include "PageTest.h"

#include "Dom/JsonObject.h"
#include "Widgets/Layout/SBox.h"
#include "Window/Prepare/BlocsPreparer.h"

#include <initializer_list>
#include <string>

// Page 0 opened on replies that a test sets first: two render jobs, the first of two shots.
class PreparerTest : public FarlumePageTest
{
protected:
	static constexpr const TCHAR* JobsDeDepart = TEXT(R"J({"gpu_local": "RTX 3060 (12 GB)", "jobs": [
		{"index": 3, "coche": true, "nom": "SEQ_Intro", "detail": "Intro · 2 shot(s)", "dossier_sortie": "/Saved/MovieRenders/SEQ_Intro",
		 "couleur": "ok", "etat": "Measured", "plans": [{"id": "sh010", "coche": true, "images": "120"}, {"id": "sh020", "coche": false, "images": "96"}]},
		{"index": 4, "coche": false, "nom": "SEQ_Titre", "detail": "Titre · 1 shot(s)", "dossier_sortie": "/Saved/MovieRenders/SEQ_Titre",
		 "couleur": "", "etat": "Ready", "plans": [{"id": "sh010", "coche": true, "images": "48"}]}]})J");

	static constexpr const TCHAR* AnalyseReussie = TEXT(R"J({"octets": 3400000000, "octets_en_cache": 0, "plans": 2, "images": "216",
		"verifs": [{"etat": "ok", "signe": "✓", "titre": "Engine version", "detail": "Unreal Engine 5.9"},
		           {"etat": "ko", "signe": "✗", "titre": "Disk space", "detail": "Not enough"}],
		"compatible": true})J");

	void SetUp() override
	{
		FarlumePageTest::SetUp();
		FBackEndScripte::Repondre(TEXT("jobs"), JobsDeDepart);
	}

	// Page 0 as the last frame showed it.
	FWidgetDumpNode Page()
	{
		return ArbrePage(SFarlumeFenetre::OngletPreparer);
	}

	// Page 0 after an analysis that answered this reply, with the calls of getting there forgotten.
	void Analyser(const TCHAR* Reponse)
	{
		FBackEndScripte::Repondre(TEXT("analyser"), Reponse);
		ASSERT_TRUE(Cliquer(TEXT("Analyze")));
		FBackEndScripte::OublierAppels();
	}

	// What the page box holds now: a rebuild puts a new widget there.
	const SWidget* ContenuPage() const
	{
		return &Fenetre->BoitePreparer->GetContent().Get();
	}
};

// A reply made from a JSON text, as the bridge would have read it.
ReponsePont LireReponse(const FString& Json);

// The widget of this type sitting in the same row as this text (a box beside its label), or null.
const FWidgetDumpNode* TrouverVoisin(const FWidgetDumpNode& Racine, const FString& Type, const FString& Texte);

// Whether the dumped widget of this type with this label is enabled (false when there is none).
bool EstActif(const FWidgetDumpNode& Racine, const FString& Type, const FString& Libelle);

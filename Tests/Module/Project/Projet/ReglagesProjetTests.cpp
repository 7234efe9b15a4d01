/*
 * Tests for saving the project settings. Enregistrer clicks the save button under the current
 * language's label, takes the first call that was recorded, and decodes its argument with
 * DocumentEnvoye into the one-line JSON settings document. The tests check the document's key
 * order, how the budget text is trimmed and stripped, how EchapperChaineJson escapes texts, and
 * that the page reloads with the stored values, the result and its consequences.
 */
#include "ProjetTestCommun.h"

#include "Core/ChaineJson.h"
#include "Core/Langue.h"
#include "Dom/JsonObject.h"
#include "Project/BlocsProjet.h"
#include "Serialization/JsonReader.h"
#include "Serialization/JsonSerializer.h"
#include "Widgets/Input/SEditableTextBox.h"

namespace
{
	class ReglagesProjetTest : public PageProjetTest
	{
	protected:
		// Clicks "Save" and gives the document that the call carried.
		FString Enregistrer()
		{
			// The calls are cleared first so that the save call is the first entry.
			FBackEndScripte::OublierAppels();
			// Language index 0 labels the button in French.
			EXPECT_TRUE(Cliquer(IndexLangue() == 0 ? TEXT("Enregistrer") : TEXT("Save")));
			const TArray<FString> Faits = FBackEndScripte::Appels();
			// Gives an empty string when the click sent nothing.
			return Faits.Num() > 0 ? DocumentEnvoye(Faits[0]) : FString();
		}
	};

	// Keys always come in the same order: intentions, rythme, budget, confidentiel, envoi_avance.
	// The budget is the box text trimmed and with quotes and backslashes removed ("1\"2\\5 $"
	// becomes "125 $"), and a missing box sends "". ChoisirRythme sets the rhythm even when called
	// as Unchecked, while confidentiality or dropping the only allowing intention turns upload
	// ahead off.
	TEST_F(ReglagesProjetTest, SavingSendsTheFormAsTheOneLineDocumentThenReloadsThePage)
	{
		struct FCas
		{
			const TCHAR* Nom;
			int32 Langue;
			TFunction<void(SFarlumeFenetre&)> Changer;
			const TCHAR* Document;
		};
		const FCas Cas[] = {
			{TEXT("untouched"), 1, [](SFarlumeFenetre&) {},
				TEXT(R"({"intentions": ["rendu"], "rythme": "ponctuel", "budget": "12.50", "confidentiel": false, "envoi_avance": false})")},
			{TEXT("untouched, in French"), 0, [](SFarlumeFenetre&) {},
				TEXT(R"({"intentions": ["rendu"], "rythme": "ponctuel", "budget": "12,50", "confidentiel": false, "envoi_avance": false})")},
			{TEXT("budget trimmed"), 1, [](SFarlumeFenetre& F) { F.ChampBudget->SetText(FText::FromString(TEXT("  25 \t"))); },
				TEXT(R"({"intentions": ["rendu"], "rythme": "ponctuel", "budget": "25", "confidentiel": false, "envoi_avance": false})")},
			{TEXT("quote and backslash dropped from the budget"), 1, [](SFarlumeFenetre& F) { F.ChampBudget->SetText(FText::FromString(TEXT("1\"2\\5 $"))); },
				TEXT(R"({"intentions": ["rendu"], "rythme": "ponctuel", "budget": "125 $", "confidentiel": false, "envoi_avance": false})")},
			{TEXT("budget emptied"), 1, [](SFarlumeFenetre& F) { F.ChampBudget->SetText(FText::GetEmpty()); },
				TEXT(R"({"intentions": ["rendu"], "rythme": "ponctuel", "budget": "", "confidentiel": false, "envoi_avance": false})")},
			{TEXT("upload ahead asked"), 1, [](SFarlumeFenetre& F) { F.BasculerEnvoiAvance(ECheckBoxState::Checked); F.ChoisirRythme(ECheckBoxState::Unchecked, TEXT("regulier")); },
				TEXT(R"({"intentions": ["rendu"], "rythme": "regulier", "budget": "12.50", "confidentiel": false, "envoi_avance": true})")},
			{TEXT("confidentiality switches upload ahead off"), 1,
				[](SFarlumeFenetre& F) { F.BasculerEnvoiAvance(ECheckBoxState::Checked); F.BasculerConfidentiel(ECheckBoxState::Checked); },
				TEXT(R"({"intentions": ["rendu"], "rythme": "ponctuel", "budget": "12.50", "confidentiel": true, "envoi_avance": false})")},
			{TEXT("intentions removed"), 1, [](SFarlumeFenetre& F) { F.BasculerEnvoiAvance(ECheckBoxState::Checked); F.BasculerIntention(ECheckBoxState::Unchecked, TEXT("rendu")); },
				TEXT(R"({"intentions": [], "rythme": "ponctuel", "budget": "12.50", "confidentiel": false, "envoi_avance": false})")},
			{TEXT("no budget box"), 1, [](SFarlumeFenetre& F) { F.ChampBudget.Reset(); },
				TEXT(R"({"intentions": ["rendu"], "rythme": "ponctuel", "budget": "", "confidentiel": false, "envoi_avance": false})")},
		};
		for (const FCas& Un : Cas)
		{
			SCOPED_TRACE(TCHAR_TO_UTF8(Un.Nom));
			FGardeLangue Langue(Un.Langue);
			OuvrirProjet();
			Un.Changer(*Fenetre);
			EXPECT_TEXTE(Un.Document, Enregistrer());
			FermerFenetre();
		}
	}

	TEST_F(ReglagesProjetTest, IntentionsAndRhythmTheBackEndSentGoBackUnchangedInTheSetsOrder)
	{
		// "Rendu" duplicates "rendu" apart from case and is dropped, while the first-seen order is
		// kept; an empty rhythm is sent empty, and a missing budget_cents sends an empty budget.
		OuvrirProjet(TEXT(R"({"connecte": true, "intentions": ["rendu", "campagne", "Rendu"], "rythme": "", "confidentiel": true, "envoi_avance": true})"));
		// Confidential with upload ahead reported: the upload goes back switched off.
		EXPECT_TEXTE(TEXT(R"({"intentions": ["rendu", "campagne"], "rythme": "", "budget": "", "confidentiel": true, "envoi_avance": false})"), Enregistrer());
	}

	TEST_F(ReglagesProjetTest, TextsHoldingQuotesBackslashesOrControlCharactersStillMakeADocumentTheBackEndReads)
	{
		// Intentions and rhythm carry quotes, backslashes and control characters; the budget box
		// adds a tab, a control character and quotes.
		OuvrirProjet(TEXT(R"({"connecte": true, "intentions": ["say \"hi\"", "C:\\temp", "line\nbreak"], "rythme": "tab\there\u0001", "budget_cents": 100})"));
		Fenetre->ChampBudget->SetText(FText::FromString(TEXT("1\t0\u00020 \"$\"")));

		const FString Document = Enregistrer();
		// In the budget, quotes are dropped and control characters are kept escaped; the
		// intentions and rhythm keep everything, escaped.
		EXPECT_TEXTE(TEXT(R"({"intentions": ["say \"hi\"", "C:\\temp", "line\nbreak"], "rythme": "tab\there\u0001", "budget": "1\t0\u00020 $", "confidentiel": false, "envoi_avance": false})"),
			Document);

		TSharedPtr<FJsonObject> Lu;
		// Parsing the sent text with the engine's own JSON reader shows that every escaped value
		// reads back to the original.
		ASSERT_TRUE(FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(Document), Lu) && Lu.IsValid()) << TCHAR_TO_UTF8(*Document);
		const TArray<TSharedPtr<FJsonValue>>& Intentions = Lu->GetArrayField(TEXT("intentions"));
		ASSERT_EQ(Intentions.Num(), 3);
		EXPECT_TEXTE(TEXT("say \"hi\""), Intentions[0]->AsString());
		EXPECT_TEXTE(TEXT("C:\\temp"), Intentions[1]->AsString());
		EXPECT_TEXTE(TEXT("line\nbreak"), Intentions[2]->AsString());
		EXPECT_TEXTE(TEXT("tab\there\u0001"), Lu->GetStringField(TEXT("rythme")));
		EXPECT_TEXTE(TEXT("1\t0\u00020 $"), Lu->GetStringField(TEXT("budget")));
	}

	TEST_F(ReglagesProjetTest, OrdinaryTextsGoThroughTheEscapingUnchanged)
	{
		// Empty, accented, CJK and symbol texts pass through unchanged.
		for (const TCHAR* Texte : {TEXT(""), TEXT("regulier"), TEXT("12,50 $ US"), TEXT("Éléphant 予算 / ≈ ·")})
		{
			EXPECT_TEXTE(Texte, EchapperChaineJson(Texte));
		}
		// Only what JSON forbids in a string is escaped: DEL goes as it is.
		EXPECT_TEXTE(TEXT("\\u001f\x7f"), EchapperChaineJson(TEXT("\u001f\x7f")));
		// Backspace, form feed and carriage return take their short escapes, and backslash and
		// quote are escaped too.
		EXPECT_TEXTE(TEXT("\\b\\f\\r\\\\\\\""), EchapperChaineJson(TEXT("\b\f\r\\\"")));
	}

	// A refused save still reloads the page: the error shows in orange, the consequences in blue,
	// and the budget box goes back to the stored value.
	TEST_F(ReglagesProjetTest, AfterSavingThePageShowsWhatTheBackEndStoredWithTheResultAndItsConsequences)
	{
		OuvrirProjet();
		Fenetre->ChampBudget->SetText(FText::FromString(TEXT("ten dollars")));
		FBackEndScripte::Repondre(TEXT("projet_enregistrer"), TEXT(R"({"erreur": "Budget not understood.", "consequences": ["Nothing changed."]})"));

		EXPECT_FALSE(Enregistrer().IsEmpty());
		// Entry 0 is the save call, so the reload sits at entries 1 and 2.
		EXPECT_EQ(Liste({*FBackEndScripte::Appels()[1], *FBackEndScripte::Appels()[2]}), Liste({TEXT("projet_etat()"), TEXT("partage_etat()")}));
		const FWidgetDumpNode Racine = Page();
		EXPECT_MONTRE(Racine, TEXT("Budget not understood."), CouleurOrange);
		EXPECT_MONTRE(Racine, TEXT("Nothing changed."), CouleurBleu);
		// The refused text is gone: the box shows the stored budget again.
		EXPECT_TEXTE(TEXT("12.50"), Fenetre->ChampBudget->GetText().ToString());
	}
}

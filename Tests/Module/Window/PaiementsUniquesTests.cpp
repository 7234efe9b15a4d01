#include "PageTest.h"

#include "Core/ActivationUnique.h"
#include "Dom/JsonObject.h"
#include "Framework/Application/SlateApplication.h"
#include "Serialization/JsonReader.h"
#include "Serialization/JsonSerializer.h"
#include "Widgets/Input/SEditableTextBox.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/SWindow.h"

#include <optional>
#include <tuple>

namespace
{
	// Every paying button acts once for a double click or a hurried second click: the second
	// activation makes no call and the card keeps the first one's result; a click after the
	// double-click time is a new intent.
	enum class EChamp : uint8
	{
		Aucun,
		Montant,
		Code,
	};

	enum class ESecondeActivation : uint8
	{
		DoubleClic,
		Apres50ms,
		Apres600ms,
	};

	struct FCasPaiement
	{
		const char* Nom;
		int32 Page;
		// Replies of the scripted back end, by call name, before the page opens.
		TArray<TPair<const TCHAR*, const TCHAR*>> Reponses;
		// Kept replies of the quote page, which it never asks for itself (JSON; none when null).
		const TCHAR* Devis;
		const TCHAR* Benchmark;
		// Texts clicked first (the boxes that enable the button), and what is typed where.
		TArray<const TCHAR*> Cases;
		EChamp Champ;
		const TCHAR* Saisie;
		const TCHAR* Bouton;
		const TCHAR* Appel;
		// What the page shows after the first activation, and still after a second one ignored.
		const TCHAR* Resultat;
		// The calls of a second click made after the double-click time: a disabled button makes none.
		int32 AppelsApresDelai;
	};

	const TCHAR* const Compte = TEXT(R"({"connecte": true, "disponible_cents": 4250, "reserve_cents": 0, "mouvements": []})");
	const TCHAR* const Achat = TEXT(R"({"disponible": true, "forfaits_cents": [1000, 2500], "min_cents": 500, "max_cents": 200000, "achats": []})");
	const TCHAR* const Entete = TEXT(R"({"connecte": true, "solde_cents": 5000, "reserve_cents": 0})");
	const TCHAR* const SessionOfferte = TEXT(R"({"connecte": true, "offre": {"tarifs_cents_h_carte": {"rtx4090": 250, "rtx5090": 390}}, "regles": ""})");
	const TCHAR* const SessionVivante = TEXT(R"({"connecte": true, "offre": {"tarifs_cents_h_carte": {"rtx4090": 250}}, "regles": "",
		"session": {"vivante": true, "etat": "active", "etat_texte": "Your cards are running", "cartes_texte": "4 × RTX 4090", "fin_a": 4102444800, "fin_texte": "18:30", "tarif_cents_h_carte": 250, "cartes": 4}})");

	void PrintTo(const FCasPaiement& Cas, std::ostream* Flux)
	{
		*Flux << Cas.Nom;
	}

	TSharedPtr<FJsonObject> Objet(const TCHAR* Json)
	{
		TSharedPtr<FJsonObject> Resultat;
		EXPECT_TRUE(FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(FString(Json)), Resultat)) << TCHAR_TO_UTF8(Json);
		return Resultat;
	}

	class FPaiementUnique : public FarlumePageTest, public ::testing::WithParamInterface<std::tuple<FCasPaiement, ESecondeActivation>>
	{
	protected:
		const FCasPaiement& Cas() const
		{
			return std::get<0>(GetParam());
		}

		void OuvrirCas()
		{
			for (const TPair<const TCHAR*, const TCHAR*>& Paire : Cas().Reponses)
			{
				FBackEndScripte::Repondre(Paire.Key, Paire.Value);
			}
			// The editor has been running a moment, as a user's has.
			Avancer(1.0, 0.5);
			OuvrirPage(Cas().Page);
			if (Cas().Devis != nullptr)
			{
				Fenetre->ReponseDevis = Objet(Cas().Devis);
				Fenetre->ReponseBenchmark = Cas().Benchmark != nullptr ? Objet(Cas().Benchmark) : nullptr;
				Fenetre->BoiteDevis->SetContent(Fenetre->ConstruireOngletDevis());
			}
			// Tall enough for every card of the page to be drawn and clicked.
			FSlateApplication::Get().FindWidgetWindow(Fenetre.ToSharedRef())->Resize(FVector2D(1500.0, 2400.0));
			Image();
			for (const TCHAR* Case : Cas().Cases)
			{
				ASSERT_TRUE(Cliquer(Case)) << TCHAR_TO_UTF8(Case);
			}
			if (Cas().Champ == EChamp::Montant)
			{
				Saisir(StaticCastSharedPtr<SEditableTextBox>(Fenetre->ChampMontant), Cas().Saisie);
			}
			else if (Cas().Champ == EChamp::Code)
			{
				Saisir(Fenetre->ChampCodePromo, Cas().Saisie);
			}
			FBackEndScripte::OublierAppels();
		}

		int32 AppelsDuPaiement() const
		{
			return FBackEndScripte::Appels().FilterByPredicate([this](const FString& Appel) { return Appel.StartsWith(Cas().Appel, ESearchCase::CaseSensitive); }).Num();
		}

		std::optional<FWidgetDumpNode> BoutonMontre()
		{
			Image();
			const FWidgetDumpNode Page = ArbrePage(Cas().Page);
			if (const FWidgetDumpNode* Bouton = TrouverParLibelle(Page, TEXT("SButton"), Cas().Bouton))
			{
				return *Bouton;
			}
			return std::nullopt;
		}
	};

	TEST_P(FPaiementUnique, ASecondActivationWithinTheDoubleClickTimeDoesNothing)
	{
		OuvrirCas();
		const std::optional<FWidgetDumpNode> Bouton = BoutonMontre();
		ASSERT_TRUE(Bouton.has_value());
		const ESecondeActivation Seconde = std::get<1>(GetParam());
		if (Seconde == ESecondeActivation::DoubleClic)
		{
			DoubleCliquerSur(*Bouton);
		}
		else
		{
			CliquerSur(*Bouton);
			ASSERT_NE(TrouverTexteContenant(ArbrePage(Cas().Page), Cas().Resultat), nullptr);
			Avancer(Seconde == ESecondeActivation::Apres50ms ? 0.05 : DelaiDoubleClic + 0.1, 0.05);
			if (const std::optional<FWidgetDumpNode> Encore = BoutonMontre())
			{
				CliquerSur(*Encore);
			}
		}

		if (Seconde == ESecondeActivation::Apres600ms)
		{
			EXPECT_EQ(AppelsDuPaiement(), 1 + Cas().AppelsApresDelai) << Liste(FBackEndScripte::Appels());
			return;
		}
		EXPECT_EQ(AppelsDuPaiement(), 1) << Liste(FBackEndScripte::Appels());
		EXPECT_NE(TrouverTexteContenant(ArbrePage(Cas().Page), Cas().Resultat), nullptr) << TCHAR_TO_UTF8(Cas().Resultat);
	}

	// clang-format off
	const FCasPaiement CasPaiements[] = {
		{"Package", SFarlumeFenetre::OngletCompte,
			{{TEXT("compte"), Compte}, {TEXT("achat"), Achat}, {TEXT("acheter_credits"), TEXT(R"({"message": "Payment of US$10.00 accepted."})")}},
			nullptr, nullptr, {}, EChamp::Aucun, nullptr,
			TEXT("US$10.00"), TEXT("acheter_credits('10.00')"), TEXT("Payment of US$10.00 accepted."), 1},
		{"Pay", SFarlumeFenetre::OngletCompte,
			{{TEXT("compte"), Compte}, {TEXT("achat"), Achat}, {TEXT("acheter_credits"), TEXT(R"({"message": "Payment of US$30.00 accepted."})")}},
			nullptr, nullptr, {}, EChamp::Montant, TEXT("30"),
			// After the double-click time, the second click is a new intent on the emptied box.
			TEXT("Pay"), TEXT("acheter_credits("), TEXT("Payment of US$30.00 accepted."), 0},
		{"Apply", SFarlumeFenetre::OngletCompte,
			{{TEXT("compte"), Compte}, {TEXT("achat"), Achat}, {TEXT("appliquer_code"), TEXT(R"({"message": "Gift card applied: US$20.00 added."})")}},
			nullptr, nullptr, {}, EChamp::Code, TEXT("FL-DEMO-GIFT-2025"),
			TEXT("Apply"), TEXT("appliquer_code("), TEXT("Gift card applied: US$20.00 added."), 1},
		{"Reserve", SFarlumeFenetre::OngletSession,
			{{TEXT("session"), SessionOfferte}, {TEXT("entete"), Entete}, {TEXT("reserver_session"), TEXT(R"({"message": "Cards reserved."})")}},
			nullptr, nullptr, {TEXT("I reserve 4 card(s) for 2 h 00 min for US$20.00")}, EChamp::Aucun, nullptr,
			// The reservation unticks the confirmation: a later click meets a disabled button.
			TEXT("Reserve the cards"), TEXT("reserver_session("), TEXT("Cards reserved."), 0},
		{"Extend", SFarlumeFenetre::OngletSession,
			{{TEXT("session"), SessionVivante}, {TEXT("entete"), Entete}, {TEXT("prolonger_session"), TEXT(R"({"message": "Session extended by 30 min."})")}},
			nullptr, nullptr, {}, EChamp::Aucun, nullptr,
			TEXT("Extend by 30 min (US$5.00)"), TEXT("prolonger_session("), TEXT("Session extended by 30 min."), 1},
		{"Accept", SFarlumeFenetre::OngletDevis,
			{{TEXT("entete"), Entete}, {TEXT("accepter"), TEXT(R"({"erreur": "Insufficient balance: add credits in the Account tab."})")}},
			TEXT(R"({"prix_cents": 1000, "solde_cents": 5000})"), nullptr, {TEXT("I accept this quote and the reservation of US$10.00")}, EChamp::Aucun, nullptr,
			TEXT("Accept and launch"), TEXT("accepter("), TEXT("Insufficient balance: add credits in the Account tab."), 1},
		{"PaidBenchmark", SFarlumeFenetre::OngletDevis,
			{{TEXT("entete"), Entete}, {TEXT("lancer_benchmark"), TEXT(R"({"erreur": "Insufficient balance for the paid benchmark.", "banc_payant": {"prix_cents": 49, "lots": 1}})")}},
			TEXT(R"({"erreur": "Never measured.", "code": "benchmark_requis"})"), TEXT(R"({"banc_payant": {"prix_cents": 49, "lots": 1}})"),
			{TEXT("I agree to pay US$0.49 for this benchmark")}, EChamp::Aucun, nullptr,
			// The launch unticks the consent: a later click meets a disabled button.
			TEXT("Run the paid benchmark"), TEXT("lancer_benchmark(1)"), TEXT("Today's free benchmarks are used."), 0},
	};
	// clang-format on

	std::string NomCas(const ::testing::TestParamInfo<FPaiementUnique::ParamType>& Info)
	{
		const char* const Secondes[] = {"DoubleClick", "SecondClickAfter50ms", "SecondClickAfter600ms"};
		return std::string(std::get<0>(Info.param).Nom) + "_" + Secondes[static_cast<int32>(std::get<1>(Info.param))];
	}

	INSTANTIATE_TEST_SUITE_P(BoutonsPayants, FPaiementUnique,
		::testing::Combine(::testing::ValuesIn(CasPaiements), ::testing::Values(ESecondeActivation::DoubleClic, ESecondeActivation::Apres50ms, ESecondeActivation::Apres600ms)), NomCas);
}

/*
 * Switches and refreshes the window's tabs and its header line. ChangerOnglet shows a page and
 * then rebuilds it. The preparation and quote pages are rebuilt from kept replies, the tracking,
 * account and session pages from fresh back-end calls, and the project page through
 * RechargerProjet. The header is refreshed on every path.
 */
#include "Window/SFarlumeFenetre.h"

#include "Core/Palette.h"
#include "Core/PontPython.h"
#include "Dom/JsonObject.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/Layout/SScrollBox.h"
#include "Widgets/Layout/SWidgetSwitcher.h"
#include "Widgets/Text/STextBlock.h"

void SFarlumeFenetre::ChangerOnglet(int32 Page)
{
	Onglets->SetActiveWidgetIndex(Page);

	switch (Page)
	{
	case OngletPreparer:
		BoitePreparer->SetContent(ConstruireOngletPreparer());
		RafraichirEntete();
		break;

	case OngletDevis:
		BoiteDevis->SetContent(ConstruireOngletDevis());
		RafraichirEntete();
		break;

	case OngletSuivi:
		ReponseSuivi = AppelPython(TEXT("suivi()"));
		BoiteSuivi->SetContent(ConstruireOngletSuivi());
		RafraichirEntete();
		break;

	case OngletCompte:
		RafraichirEntete();
		ReponseCompte = AppelPython(TEXT("compte()"));
		RechargerCartesCompte();
		BoiteCompte->SetContent(ConstruireOngletCompte());
		break;

	case OngletSession:
		RafraichirEntete();
		// A past action's result is dropped, so returning to the tab does not show it again.
		ReponseActionSession.Reset();
		ReponseSession = AppelPython(TEXT("session()"));
		BoiteSession->SetContent(ConstruireOngletSession());
		break;

	case OngletProjet:
		RafraichirEntete();
		ReponseActionProjet.Reset();
		RechargerProjet();
		break;

	default:
		RafraichirEntete();
		break;
	}
}

void SFarlumeFenetre::RafraichirEntete()
{
	const ReponsePont Entete = AppelPython(TEXT("entete()"));

	bool bConnecte = false;
	Entete->TryGetBoolField(TEXT("connecte"), bConnecte);

	if (bConnecte)
	{
		TexteEntete->SetText(FText::FromString(TexteSolde(Entete)));
		TexteEntete->SetColorAndOpacity(FSlateColor(CouleurTexte));
	}
	else
	{
		const FString Erreur = TexteChamp(Entete, TEXT("erreur"), TEXT("—"));
		// The header shows "message", else "erreur", else "—".
		TexteEntete->SetText(FText::FromString(TexteChamp(Entete, TEXT("message"), Erreur)));
		TexteEntete->SetColorAndOpacity(FSlateColor(CouleurOrange));
	}
}

void SFarlumeFenetre::ReconstruireOngletCompte()
{
	// The offset is read before the content is replaced and put back afterwards, so a rebuild does
	// not jump to the top. An offset of 0 is not restored.
	const float Decalage = DefilementCompte.IsValid() ? DefilementCompte->GetScrollOffset() : 0.0f;

	BoiteCompte->SetContent(ConstruireOngletCompte());

	if (DefilementCompte.IsValid() && Decalage > 0.0f)
	{
		DefilementCompte->SetScrollOffset(Decalage);
	}
}

void SFarlumeFenetre::RechargerJobs()
{
	ReponseJobs = AppelPython(TEXT("jobs()"));
	BoitePreparer->SetContent(ConstruireOngletPreparer());
}

FReply SFarlumeFenetre::ActualiserPage()
{
	RafraichirEntete();

	const int32 Page = Onglets->GetActiveWidgetIndex();
	if (Page == OngletPreparer)
	{
		// ChangerOnglet rebuilds this page from the kept jobs reply without a call. A refresh
		// therefore fetches the list here, after dropping the old analysis.
		ReponseAnalyse.Reset();
		ReponseJobs = AppelPython(TEXT("jobs()"));
	}

	ChangerOnglet(Page);
	return FReply::Handled();
}

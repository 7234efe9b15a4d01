/*
 * Gathers what every card shares: reading a bridge reply's result and colour, taking and encoding
 * typed text, filtering numeric input, and building captions, action buttons and input rows. The
 * result helpers read only the reply's "erreur" and "message" fields, so an absent reply gives an
 * empty line in the success colour.
 */
#include "Core/KitCartes.h"

#include "Core/KitWidgets.h"
#include "Core/Palette.h"
#include "Dom/JsonObject.h"
#include "Styling/AppStyle.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/Input/SEditableTextBox.h"
#include "Widgets/Input/SMultiLineEditableTextBox.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/Text/STextBlock.h"

#include <cwctype>

FString TexteResultat(const ReponsePont& Reponse)
{
	FString Texte;
	// The error text wins: when a reply has both fields, "erreur" is shown, and "message" is read
	// only when no error string is found.
	if (Reponse.IsValid() && !Reponse->TryGetStringField(TEXT("erreur"), Texte))
	{
		Reponse->TryGetStringField(TEXT("message"), Texte);
	}
	return Texte;
}

bool ReponseEnErreur(const ReponsePont& Reponse)
{
	return Reponse.IsValid() && Reponse->HasField(TEXT("erreur"));
}

FLinearColor CouleurResultat(const ReponsePont& Reponse, const FLinearColor& CouleurSucces)
{
	return ReponseEnErreur(Reponse) ? CouleurOrange : CouleurSucces;
}

TSharedRef<STextBlock> LigneResultat(const ReponsePont& Reponse, int32 Taille, const FLinearColor& CouleurSucces)
{
	return BlocTexte(TexteResultat(Reponse), Taille, CouleurResultat(Reponse, CouleurSucces), false);
}

FString TexteSaisi(const TSharedPtr<SEditableTextBox>& Champ)
{
	// Trimmed at both ends, so a box holding only blanks gives an empty text.
	return Champ.IsValid() ? Champ->GetText().ToString().TrimStartAndEnd() : FString();
}

FString TexteSaisi(const TSharedPtr<SMultiLineEditableTextBox>& Champ)
{
	return Champ.IsValid() ? Champ->GetText().ToString().TrimStartAndEnd() : FString();
}

FString ArgumentSaisi(const TSharedPtr<SEditableTextBox>& Champ)
{
	// The text is encoded after it is trimmed, so surrounding blanks never reach the call.
	return EncoderArgument(TexteSaisi(Champ));
}

FString ArgumentSaisi(const TSharedPtr<SMultiLineEditableTextBox>& Champ)
{
	return EncoderArgument(TexteSaisi(Champ));
}

FString FiltrerChiffres(const FString& Texte, const FString& SignesAdmis, int32 LongueurMax)
{
	FString Filtre;
	for (const TCHAR Caractere : Texte)
	{
		// A negative LongueurMax, the default, means no limit; 0 gives an empty text.
		if (LongueurMax >= 0 && Filtre.Len() >= LongueurMax)
		{
			break;
		}
		int32 Position = INDEX_NONE;
		// e.g. with the signs "-" and no limit, "a-1 2b" keeps "-12".
		if (std::iswdigit(static_cast<std::wint_t>(Caractere)) || SignesAdmis.FindChar(Caractere, Position))
		{
			Filtre.AppendChar(Caractere);
		}
	}
	return Filtre;
}

TSharedRef<STextBlock> TitreCarte(const FString& Texte)
{
	return BlocTexte(Texte, 10, CouleurTexte, true);
}

TSharedRef<SButton> BoutonAction(const FString& Libelle, const FOnClicked& AuClic, EStyleBouton Style, const FMargin& Marge, const TAttribute<bool>& Actif)
{
	// clang-format off
	const TSharedRef<SButton> Bouton = SNew(SButton)
		.ContentPadding(Marge)
		.IsEnabled(Actif)
		.OnClicked(AuClic)
		.Text(FText::FromString(Libelle));
	// Only the primary style replaces the button's style; the default one keeps the engine's own.
	if (Style == EStyleBouton::Principal)
	{
		Bouton->SetButtonStyle(&FAppStyle::Get().GetWidgetStyle<FButtonStyle>(TEXT("PrimaryButton")));
	}
	return Bouton;
	// clang-format on
}

TSharedRef<SWidget> LigneSaisie(std::initializer_list<FPieceLigne> Pieces, float Ecart, float MargeFin)
{
	// clang-format off
	const TSharedRef<SHorizontalBox> Ligne = SNew(SHorizontalBox);
	int32 Reste = static_cast<int32>(Pieces.size());
	for (const FPieceLigne& Piece : Pieces)
	{
		// Reste counts the pieces after this one, so only the last piece gets MargeFin: with three
		// pieces, the right margins are Ecart, Ecart, MargeFin.
		--Reste;
		const FMargin Marge(0.0f, 0.0f, Reste > 0 ? Ecart : MargeFin, 0.0f);
		// A positive share fills width in proportion to the other filled pieces; a share of zero
		// or less sizes the piece to its content.
		if (Piece.Part > 0.0f)
		{
			Ligne->AddSlot().FillWidth(Piece.Part).VAlign(VAlign_Center).Padding(Marge)
			[
				Piece.Contenu
			];
		}
		else
		{
			Ligne->AddSlot().AutoWidth().VAlign(VAlign_Center).Padding(Marge)
			[
				Piece.Contenu
			];
		}
	}
	return Ligne;
	// clang-format on
}

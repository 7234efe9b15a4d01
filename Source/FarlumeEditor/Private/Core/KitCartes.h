#pragma once

#include "Core/PontPython.h"
#include "CoreMinimal.h"
#include "Framework/SlateDelegates.h"
#include "Layout/Margin.h"

#include <initializer_list>

class SButton;
class SWidget;
class SEditableTextBox;
class SMultiLineEditableTextBox;
class STextBlock;

// The rules every card shares: how a reply's result reads, how a typed text is taken, and the
// card caption and action button that every card draws the same way.

// A reply's result: its "erreur", else its "message", else nothing (no reply yet included).
FString TexteResultat(const ReponsePont& Reponse);

// Whether the reply holds the key "erreur" (an empty error text counts).
bool ReponseEnErreur(const ReponsePont& Reponse);

// CouleurOrange for a reply in error, else the colour the card gives to a success.
FLinearColor CouleurResultat(const ReponsePont& Reponse, const FLinearColor& CouleurSucces);

// The result line of a reply: its result text in its result colour, regular.
TSharedRef<STextBlock> LigneResultat(const ReponsePont& Reponse, int32 Taille, const FLinearColor& CouleurSucces);

// The text of a box at the moment of the action, trimmed at both ends; empty without a box.
FString TexteSaisi(const TSharedPtr<SEditableTextBox>& Champ);
FString TexteSaisi(const TSharedPtr<SMultiLineEditableTextBox>& Champ);

// The same text as a call argument: the Base64 of its UTF-8, to place between single quotes.
FString ArgumentSaisi(const TSharedPtr<SEditableTextBox>& Champ);
FString ArgumentSaisi(const TSharedPtr<SMultiLineEditableTextBox>& Champ);

// A typed text kept to its characters that the C runtime's wide-character digit test accepts
// and to the signs given, in order; only the first LongueurMax of them when it is not negative.
FString FiltrerChiffres(const FString& Texte, const FString& SignesAdmis = FString(), int32 LongueurMax = -1);

// The digits of a code the service sends by e-mail (notification address, school address).
constexpr int32 LongueurCodeConfirmation = 6;

// A card's caption: 10 points, bold, in the main text colour.
TSharedRef<STextBlock> TitreCarte(const FString& Texte);

enum class EStyleBouton : uint8
{
	// The engine's default button style.
	Defaut,
	// The application style's "PrimaryButton".
	Principal,
};

// A button with a text label; most cards use the default style and padding.
TSharedRef<SButton> BoutonAction(
	const FString& Libelle,
	const FOnClicked& AuClic,
	EStyleBouton Style = EStyleBouton::Defaut,
	const FMargin& Marge = FMargin(14.0f, 6.0f, 14.0f, 6.0f),
	const TAttribute<bool>& Actif = true);

// One piece of a typed row: a text box taking this share of the row's width, or, with no
// share, an action (or a small box) at its own width.
struct FPieceLigne
{
	TSharedRef<SWidget> Contenu;
	float Part = 0.0f;
};

// Text boxes beside their actions on one line, each piece centred, the gap after every piece
// but the last, then the end margin.
TSharedRef<SWidget> LigneSaisie(std::initializer_list<FPieceLigne> Pieces, float Ecart = 10.0f, float MargeFin = 0.0f);

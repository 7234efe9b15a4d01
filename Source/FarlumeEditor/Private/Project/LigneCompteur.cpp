/*
 * Builds one counter row for the window: a 130-wide label, a minus button, the current value and a
 * plus button. The value is one int32 member of the window picked by a member pointer. Both
 * buttons pass that pointer, the step and the bound to the window's own handlers, which make the
 * change.
 */
#include "Project/BlocsSession.h"

#include "Core/Formatage.h"
#include "Core/KitCartes.h"
#include "Core/KitWidgets.h"
#include "Core/Palette.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/Text/STextBlock.h"
#include "Window/SFarlumeFenetre.h"

TSharedRef<SWidget> LigneCompteur(SFarlumeFenetre& Fenetre, const FString& Libelle, int32 SFarlumeFenetre::* Valeur,
	int32 Pas, int32 Minimum, int32 Maximum, bool bDuree)
{
	// clang-format off
	const FMargin MargeBouton(10.0f, 4.0f, 10.0f, 4.0f);
	// Read once here, and the text below is a fixed string, so the row shows a new value only when
	// the page is rebuilt.
	const int32 Nombre = Fenetre.*Valeur;
	// A duration counter is multiplied by 60 before formatting, so 90 becomes 5400.0.
	const FString TexteValeur = bDuree ? FormaterDuree(Nombre * 60.0) : FString::Printf(TEXT("%d"), Nombre);

	return SNew(SHorizontalBox)
		+ SHorizontalBox::Slot()
		.AutoWidth()
		.VAlign(VAlign_Center)
		.Padding(FMargin(0.0f, 0.0f, 10.0f, 0.0f))
		[
			SNew(SBox)
			.WidthOverride(130.0f)
			[
				BlocTexte(Libelle, 10, CouleurSecondaire, false)
			]
		]
		+ SHorizontalBox::Slot()
		.AutoWidth()
		.VAlign(VAlign_Center)
		[
			BoutonAction(TEXT("\u2212"), FOnClicked::CreateSP(&Fenetre, &SFarlumeFenetre::DiminuerCompteur, Valeur, Pas, Minimum), EStyleBouton::Defaut, MargeBouton)
		]
		+ SHorizontalBox::Slot()
		.AutoWidth()
		.VAlign(VAlign_Center)
		.Padding(FMargin(12.0f, 0.0f, 12.0f, 0.0f))
		[
			SNew(SBox)
			.MinDesiredWidth(140.0f)
			.HAlign(HAlign_Center)
			[
				BlocTexte(TexteValeur, 12, CouleurTexte, true)
			]
		]
		+ SHorizontalBox::Slot()
		.AutoWidth()
		.VAlign(VAlign_Center)
		[
			BoutonAction(TEXT("+"), FOnClicked::CreateSP(&Fenetre, &SFarlumeFenetre::AugmenterCompteur, Valeur, Pas, Maximum), EStyleBouton::Defaut, MargeBouton)
		];
	// clang-format on
}

#include "Account/CartesCompte.h"

#include "Core/KitCartes.h"
#include "Core/KitWidgets.h"
#include "Core/Langue.h"
#include "Core/Palette.h"
#include "Styling/AppStyle.h"
#include "Widgets/Input/SCheckBox.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/Text/STextBlock.h"
#include "Window/SFarlumeFenetre.h"

namespace
{
	// Choice 0 follows the editor; choice i > 0 is the language of index i - 1.
	constexpr int32 ChoixAuto = 0;
	constexpr int32 NombreChoix = ELangue::Nombre + 1;

	// Each language is named in itself, whatever the interface language.
	const TCHAR* const NomsLangues[NombreChoix - 1] = {
		TEXT("Français"), TEXT("English"), TEXT("Español"), TEXT("Deutsch"), TEXT("日本語"), TEXT("中文（简体）"), TEXT("한국어")};
}

TSharedRef<SWidget> ConstruireBlocLangue(SFarlumeFenetre& Fenetre)
{
	// clang-format off
	// The first call of an editor run reads the options file, before the setting is looked at.
	IndexLangue();
	const FString Titre = TexteLangue(
		TEXT("Langue de Farlume"), TEXT("Farlume language"), TEXT("Idioma de Farlume"), TEXT("Sprache von Farlume"),
		TEXT("Farlume の表示言語"), TEXT("Farlume 界面语言"), TEXT("Farlume 언어"));
	const FString Auto = TexteLangue(
		TEXT("Auto (langue de l'éditeur)"), TEXT("Auto (editor language)"), TEXT("Automático (idioma del editor)"),
		TEXT("Automatisch (Sprache des Editors)"), TEXT("自動（エディターの言語）"), TEXT("自动（编辑器语言）"), TEXT("자동(에디터 언어)"));

	const int32 Reglage = ReglageLangue();
	const int32 ChoixCourant = Reglage < 0 ? ChoixAuto : Reglage + 1;

	const TSharedRef<SHorizontalBox> Choix = SNew(SHorizontalBox);
	for (int32 Indice = 0; Indice < NombreChoix; ++Indice)
	{
		const FString Libelle = Indice == ChoixAuto ? Auto : FString(NomsLangues[Indice - 1]);
		Choix->AddSlot().AutoWidth().Padding(FMargin(0.0f, 0.0f, 14.0f, 0.0f))
		[
			SNew(SCheckBox)
			.Style(&FAppStyle::Get(), TEXT("RadioButton"))
			.IsChecked(Indice == ChoixCourant ? ECheckBoxState::Checked : ECheckBoxState::Unchecked)
			.OnCheckStateChanged(FOnCheckStateChanged::CreateSP(&Fenetre, &SFarlumeFenetre::ChoisirLangue, Indice))
			[
				BlocTexte(Libelle, 10, CouleurTexte, false)
			]
		];
	}

	return Carte(
		SNew(SVerticalBox)
		+ SVerticalBox::Slot().AutoHeight().Padding(FMargin(0.0f, 0.0f, 0.0f, 8.0f))
		[
			TitreCarte(Titre)
		]
		+ SVerticalBox::Slot().AutoHeight()
		[
			Choix
		],
		CouleurCadre);
	// clang-format on
}

void SFarlumeFenetre::ChoisirLangue(ECheckBoxState NouvelEtat, int32 Choix)
{
	// The back end keeps the choice for the next editor runs; this run switches at once,
	// whatever it answers.
	AppelPython(FString::Printf(TEXT("choisir_langue('%s')"), CodesChoixLangue[Choix]));
	ReglageLangue() = Choix - 1;

	BoiteEntete->SetContent(ConstruireEntete(*this));
	RafraichirEntete();
	RechargerJobs();
	ChangerOnglet(OngletCompte);
}

/*
 * Builds the window's frame and its header. Construct lays a header box over a switcher whose six
 * slots start as empty padded boxes; page builders fill them later through the Boite* pointers, as
 * LancerBenchmark does with BoiteDevis. Construct then refreshes the header, loads the
 * version_support() reply and the jobs, and starts two active timers. The header's page buttons
 * switch pages through CliquerOnglet and colour their labels from the switcher's active index.
 * TexteSolde formats the balance line from a reply.
 */
#include "Window/SFarlumeFenetre.h"

#include "Core/Formatage.h"
#include "Core/KitWidgets.h"
#include "Core/Langue.h"
#include "Core/Palette.h"
#include "Core/PontPython.h"
#include "Styling/AppStyle.h"
#include "Styling/CoreStyle.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/Layout/SWidgetSwitcher.h"
#include "Widgets/Layout/SWrapBox.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/SNullWidget.h"
#include "Widgets/Text/STextBlock.h"

// Only these three counters lack an in-class default: four cards, 120 minutes, auto-extension on.
SFarlumeFenetre::SFarlumeFenetre()
	: NombreCartes(4), DureeSessionMinutes(120), ProlongationAuto(true)
{
}

SFarlumeFenetre::~SFarlumeFenetre() = default;

void SFarlumeFenetre::Construct(const FArguments& InArgs)
{
	// clang-format off
	ChildSlot
	[
		SNew(SBorder)
		.BorderImage(FAppStyle::GetBrush(TEXT("WhiteBrush")))
		.BorderBackgroundColor(CouleurFondFenetre)
		.Padding(FMargin(0.0f))
		[
			SNew(SVerticalBox)
			+ SVerticalBox::Slot()
			.AutoHeight()
			[
				SAssignNew(BoiteEntete, SBox)
				[
					ConstruireEntete(*this)
				]
			]
			+ SVerticalBox::Slot()
			.FillHeight(1.0f)
			[
				SAssignNew(Onglets, SWidgetSwitcher)
				.WidgetIndex(OngletPreparer)
				+ SWidgetSwitcher::Slot()
				[
					SAssignNew(BoitePreparer, SBox).Padding(FMargin(18.0f))
				]
				+ SWidgetSwitcher::Slot()
				[
					SAssignNew(BoiteDevis, SBox).Padding(FMargin(18.0f))
				]
				+ SWidgetSwitcher::Slot()
				[
					SAssignNew(BoiteSuivi, SBox).Padding(FMargin(18.0f))
				]
				+ SWidgetSwitcher::Slot()
				[
					SAssignNew(BoiteCompte, SBox).Padding(FMargin(18.0f))
				]
				+ SWidgetSwitcher::Slot()
				[
					SAssignNew(BoiteSession, SBox).Padding(FMargin(18.0f))
				]
				+ SWidgetSwitcher::Slot()
				[
					SAssignNew(BoiteProjet, SBox).Padding(FMargin(18.0f))
				]
			]
		]
	];

	// Runs only after ChildSlot is filled, when TexteEntete, Onglets and every Boite* pointer have
	// been assigned.
	RafraichirEntete();
	ReponseVersion = AppelPython(TEXT("version_support()"));
	RechargerJobs();

	// Both timers are bound with CreateSP, so they do not outlive the window. The 10 s tick and
	// the 0.3 s size check each repeat until their delegate returns Stop.
	RegisterActiveTimer(10.0f, FWidgetActiveTimerDelegate::CreateSP(this, &SFarlumeFenetre::TickFenetre));
	RegisterActiveTimer(0.3f, FWidgetActiveTimerDelegate::CreateSP(this, &SFarlumeFenetre::AjusterTailleFenetre));
	// clang-format on
}

// A button needs an FReply and ChangerOnglet returns nothing, so this wraps it and always reports
// the click handled.
FReply SFarlumeFenetre::CliquerOnglet(int32 Page)
{
	ChangerOnglet(Page);
	return FReply::Handled();
}

// Evaluated through an attribute at each paint. Before Onglets is assigned, no label is active and
// all of them show CouleurSecondaire.
FSlateColor SFarlumeFenetre::CouleurLibelleOnglet(int32 Page) const
{
	const bool bActif = Onglets.IsValid() && Onglets->GetActiveWidgetIndex() == Page;
	return FSlateColor(bActif ? CouleurTexte : CouleurSecondaire);
}

// FlatButton is taken from the editor style when that style defines it, otherwise the core style's
// plain Button. The FName is built once. The page number is bound into both the click and the
// colour delegates, so each button keeps its own page.
TSharedRef<SWidget> BoutonOnglet(SFarlumeFenetre& Fenetre, const FString& Libelle, int32 Page)
{
	// clang-format off
	static const FName StyleBouton(TEXT("FlatButton"));
	const FButtonStyle* Style = FAppStyle::Get().HasWidgetStyle<FButtonStyle>(StyleBouton)
		? &FAppStyle::Get().GetWidgetStyle<FButtonStyle>(StyleBouton)
		: &FCoreStyle::Get().GetWidgetStyle<FButtonStyle>(TEXT("Button"));

	return SNew(SButton)
		.ButtonStyle(Style)
		.ContentPadding(FMargin(8.0f, 6.0f, 8.0f, 6.0f))
		.OnClicked(FOnClicked::CreateSP(&Fenetre, &SFarlumeFenetre::CliquerOnglet, Page))
		[
			SNew(STextBlock)
			.Text(FText::FromString(Libelle))
			.Font(FCoreStyle::GetDefaultFontStyle(TEXT("Bold"), 10))
			.ColorAndOpacity(TAttribute<FSlateColor>::Create(TAttribute<FSlateColor>::FGetter::CreateSP(&Fenetre, &SFarlumeFenetre::CouleurLibelleOnglet, Page)))
		];
	// clang-format on
}

// Every label is picked once, at build time, in the current language, so a language change shows
// only when the header is built again.
TSharedRef<SWidget> ConstruireEntete(SFarlumeFenetre& Fenetre)
{
	// clang-format off
	const FString LibellePreparer = TexteLangue(
		TEXT("1 · Préparer et analyser"), TEXT("1 · Prepare and analyze"), TEXT("1 · Preparar y analizar"), TEXT("1 · Vorbereiten und analysieren"),
		TEXT("1 · 準備と分析"), TEXT("1 · 准备与分析"), TEXT("1 · 준비 및 분석"));
	const FString LibelleDevis = TexteLangue(
		TEXT("2 · Estimer et accepter"), TEXT("2 · Estimate and accept"), TEXT("2 · Estimar y aceptar"), TEXT("2 · Schätzen und annehmen"),
		TEXT("2 · 見積もりと承認"), TEXT("2 · 估价与确认"), TEXT("2 · 견적 및 승인"));
	const FString LibelleSuivi = TexteLangue(
		TEXT("3 · Suivi et récupération"), TEXT("3 · Track and retrieve"), TEXT("3 · Seguimiento y descarga"), TEXT("3 · Verfolgen und abrufen"),
		TEXT("3 · 進行状況と受け取り"), TEXT("3 · 跟踪与取回"), TEXT("3 · 진행 상황 및 받기"));
	const FString LibelleProjet = TexteLangue(
		TEXT("Ce projet"), TEXT("This project"), TEXT("Este proyecto"), TEXT("Dieses Projekt"),
		TEXT("このプロジェクト"), TEXT("此项目"), TEXT("이 프로젝트"));
	const FString LibelleSession = TexteLangue(
		TEXT("Cartes réservées"), TEXT("Reserved cards"), TEXT("Tarjetas reservadas"), TEXT("Reservierte Karten"),
		TEXT("予約カード"), TEXT("预留显卡"), TEXT("예약 카드"));
	const FString LibelleCompte = TexteLangue(
		TEXT("Compte"), TEXT("Account"), TEXT("Cuenta"), TEXT("Konto"),
		TEXT("アカウント"), TEXT("账户"), TEXT("계정"));
	const FString LibelleActualiser = TexteLangue(
		TEXT("Actualiser"), TEXT("Refresh"), TEXT("Actualizar"), TEXT("Aktualisieren"),
		TEXT("更新"), TEXT("刷新"), TEXT("새로 고침"));

	// A title badge, then the wrapping row of page buttons and information line, then the Refresh
	// button bound to ActualiserPage.
	return SNew(SBorder)
		.BorderImage(FAppStyle::GetBrush(TEXT("WhiteBrush")))
		.BorderBackgroundColor(CouleurFondEntete)
		.Padding(FMargin(14.0f, 6.0f, 14.0f, 6.0f))
		[
			SNew(SHorizontalBox)
			+ SHorizontalBox::Slot()
			.AutoWidth()
			.VAlign(VAlign_Center)
			.Padding(FMargin(0.0f, 0.0f, 18.0f, 0.0f))
			[
				SNew(SBorder)
				.BorderImage(FAppStyle::GetBrush(TEXT("WhiteBrush")))
				.BorderBackgroundColor(CouleurFondTitre)
				.Padding(FMargin(10.0f, 4.0f, 10.0f, 4.0f))
				[
					BlocTexte(TEXT("Farlume"), 10, CouleurTitre, true)
				]
			]
			// The page buttons and the information line flow as a row that wraps: in a narrow
			// window the buttons take a second line and the information line moves under them,
			// whole, rather than being squeezed beside them word by word.
			+ SHorizontalBox::Slot()
			.FillWidth(1.0f)
			.VAlign(VAlign_Center)
			[
				SNew(SWrapBox)
				.UseAllottedSize(true)
				+ SWrapBox::Slot()
				[
					BoutonOnglet(Fenetre, LibellePreparer, SFarlumeFenetre::OngletPreparer)
				]
				+ SWrapBox::Slot()
				[
					BoutonOnglet(Fenetre, LibelleDevis, SFarlumeFenetre::OngletDevis)
				]
				+ SWrapBox::Slot()
				[
					BoutonOnglet(Fenetre, LibelleSuivi, SFarlumeFenetre::OngletSuivi)
				]
				+ SWrapBox::Slot()
				[
					BoutonOnglet(Fenetre, LibelleProjet, SFarlumeFenetre::OngletProjet)
				]
				+ SWrapBox::Slot()
				[
					BoutonOnglet(Fenetre, LibelleSession, SFarlumeFenetre::OngletSession)
				]
				+ SWrapBox::Slot()
				[
					BoutonOnglet(Fenetre, LibelleCompte, SFarlumeFenetre::OngletCompte)
				]
				// The room left on the buttons' line, the line's right end: a line longer than
				// that room starts a line of its own and wraps only past the header's width.
				+ SWrapBox::Slot()
				.FillEmptySpace(true)
				.HAlign(HAlign_Right)
				.VAlign(VAlign_Center)
				.Padding(FMargin(0.0f, 0.0f, 12.0f, 0.0f))
				[
					SAssignNew(Fenetre.TexteEntete, STextBlock)
					.Font(FCoreStyle::GetDefaultFontStyle(TEXT("Regular"), 10))
					.ColorAndOpacity(FSlateColor(CouleurSecondaire))
					.AutoWrapText(true)
				]
			]
			+ SHorizontalBox::Slot()
			.AutoWidth()
			.VAlign(VAlign_Center)
			[
				SNew(SButton)
				.Text(FText::FromString(LibelleActualiser))
				.OnClicked(FOnClicked::CreateSP(&Fenetre, &SFarlumeFenetre::ActualiserPage))
			]
		];
	// clang-format on
}

// Each amount is read with a -1.0 fallback and formatted on its own, then placed into the
// language's format in the order balance, reserved.
FString TexteSolde(const ReponsePont& Reponse)
{
	const FString Solde = FormaterMontant(NombreChamp(Reponse, TEXT("solde_cents"), -1.0));
	const FString Reserve = FormaterMontant(NombreChamp(Reponse, TEXT("reserve_cents"), -1.0));
	// One literal format per language: a format is never a text chosen at run time.
	return TexteLangueFormat(
		TEXT("Solde : %s  ·  réservé : %s"),
		TEXT("Balance: %s  ·  reserved: %s"),
		TEXT("Saldo: %s  ·  reservado: %s"),
		TEXT("Guthaben: %s  ·  reserviert: %s"),
		TEXT("残高: %s  ·  予約済み: %s"),
		TEXT("余额：%s  ·  已预留：%s"),
		TEXT("잔액: %s  ·  예약됨: %s"),
		*Solde, *Reserve);
}

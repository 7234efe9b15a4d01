/*
 * Builds the "Your other computers" card from the sync reply the window keeps. It yields no widget
 * when that reply is missing, is an error or has an empty "texte". Otherwise it stacks the title,
 * the state text in the colour named by "couleur", optional lines for the keys that carry text,
 * the agent checkbox and, while "conflit" is true, the differing files with the keep and take
 * buttons. The buttons and the checkbox call window handlers that call the bridge and reload.
 */
#include "Project/BlocsProjet.h"

#include "Core/KitCartes.h"
#include "Core/KitWidgets.h"
#include "Core/Langue.h"
#include "Core/Palette.h"
#include "Dom/JsonObject.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/Input/SCheckBox.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/SNullWidget.h"
#include "Widgets/Text/STextBlock.h"
#include "Window/SFarlumeFenetre.h"

namespace
{
	// The colour words of the sync state; anything else is information.
	FLinearColor CouleurPartage(const FString& Mot)
	{
		// Compared ignoring case: "OK" gives green, while "info", the default when "couleur" is
		// missing, gives blue.
		if (Mot.Equals(TEXT("ok"), ESearchCase::IgnoreCase))
		{
			return CouleurVert;
		}
		if (Mot.Equals(TEXT("av"), ESearchCase::IgnoreCase))
		{
			return CouleurOrange;
		}
		if (Mot.Equals(TEXT("ko"), ESearchCase::IgnoreCase))
		{
			return CouleurRouge;
		}
		return CouleurBleu;
	}

	// One "· name" line per differing file, without a line break after the last.
	FString ListeFichiers(const ReponsePont& Partage)
	{
		FString Liste;
		const TArray<TSharedPtr<FJsonValue>>* Fichiers = nullptr;
		// Files "a" and "b" give two lines "· a" and "· b", and TrimEnd drops the break after the
		// last one; a reply with no array gives an empty string.
		if (Partage->TryGetArrayField(TEXT("fichiers"), Fichiers))
		{
			for (const TSharedPtr<FJsonValue>& Fichier : *Fichiers)
			{
				Liste += TEXT("· ");
				Liste += Fichier->AsString();
				Liste += TEXT("\n");
			}
		}
		return Liste.TrimEnd();
	}

	TSharedRef<SWidget> BoutonsConflit(SFarlumeFenetre& Fenetre, const ReponsePont& Partage)
	{
		// clang-format off
		const TSharedRef<SHorizontalBox> Boutons = SNew(SHorizontalBox);
		const FString Garder = TexteChamp(Partage, TEXT("garder"), FString());
		const FString Prendre = TexteChamp(Partage, TEXT("prendre"), FString());
		// Each button exists only when the reply gives its label, so the back end decides which
		// choices are offered.
		if (!Garder.IsEmpty())
		{
			// The right padding sets the keep button apart from the take button.
			Boutons->AddSlot()
			.AutoWidth()
			.Padding(FMargin(0.0f, 0.0f, 10.0f, 0.0f))
			[
				BoutonAction(Garder, FOnClicked::CreateSP(&Fenetre, &SFarlumeFenetre::GarderFichiers))
			];
		}
		if (!Prendre.IsEmpty())
		{
			Boutons->AddSlot()
			.AutoWidth()
			[
				BoutonAction(Prendre, FOnClicked::CreateSP(&Fenetre, &SFarlumeFenetre::PrendreFichiers))
			];
		}
		return Boutons;
		// clang-format on
	}

	// A refused choice must show beside the settings' result line; a success says nothing more
	// than the reloaded block does, so it leaves the last result in place.
	void AjouterLigne(const TSharedRef<SVerticalBox>& Bloc, float Haut, const FString& Texte, int32 Taille, const FLinearColor& Couleur)
	{
		// clang-format off
		Bloc->AddSlot()
		.AutoHeight()
		.Padding(FMargin(0.0f, Haut, 0.0f, 0.0f))
		[
			BlocTexte(Texte, Taille, Couleur, false)
		];
		// clang-format on
	}

	// A line of the reply shown only when the reply has something to say there.
	void AjouterLigneSiTexte(const TSharedRef<SVerticalBox>& Bloc, float Haut, const ReponsePont& Partage, const TCHAR* Cle, int32 Taille, const FLinearColor& Couleur)
	{
		// A missing key and an empty value both add nothing.
		const FString Texte = TexteChamp(Partage, Cle, FString());
		if (!Texte.IsEmpty())
		{
			AjouterLigne(Bloc, Haut, Texte, Taille, Couleur);
		}
	}
}

TSharedRef<SWidget> ConstruireBlocAutresOrdinateurs(SFarlumeFenetre& Fenetre)
{
	// clang-format off
	const ReponsePont& Partage = Fenetre.ReponsePartage;
	// The text is read again below, so the card is built only when it has a state to say.
	if (!Partage.IsValid() || ReponseEnErreur(Partage) || TexteChamp(Partage, TEXT("texte"), FString()).IsEmpty())
	{
		return SNullWidget::NullWidget;
	}

	const FLinearColor Couleur = CouleurPartage(TexteChamp(Partage, TEXT("couleur"), TEXT("info")));
	const FString Titre = TexteLangue(
		TEXT("Vos autres ordinateurs"),
		TEXT("Your other computers"),
		TEXT("Sus otros equipos"),
		TEXT("Ihre anderen Computer"),
		TEXT("ほかのコンピューター"),
		TEXT("您的其他电脑"),
		TEXT("다른 컴퓨터"));
	const FString Agent = TexteLangue(
		TEXT("Garder mes ordinateurs synchronisés : petit agent lancé avec Windows qui reçoit les changements et les projets envoyés ici, même quand Unreal est fermé"),
		TEXT("Keep my computers in sync: small agent started with Windows that receives the changes and the projects sent here, even with Unreal closed"),
		TEXT("Mantener mis equipos sincronizados: un pequeño agente que se inicia con Windows y recibe los cambios y los proyectos enviados aquí, incluso con Unreal cerrado"),
		TEXT("Meine Computer synchron halten: ein kleiner Agent, der mit Windows startet und Änderungen sowie hierher gesendete Projekte empfängt, auch wenn Unreal geschlossen ist"),
		TEXT("コンピューター間を同期する：Windows と一緒に起動する小さなエージェントが、Unreal を閉じていても変更内容とここに送られたプロジェクトを受け取ります"),
		TEXT("保持我的电脑同步：随 Windows 启动的小型代理程序，即使 Unreal 已关闭，也会接收更改和发送到这里的项目"),
		TEXT("내 컴퓨터 동기화 유지: Windows와 함께 시작되는 작은 에이전트가 Unreal이 닫혀 있어도 변경 사항과 이곳으로 보낸 프로젝트를 받습니다"));

	const TSharedRef<SVerticalBox> Bloc = SNew(SVerticalBox);
	Bloc->AddSlot()
	.AutoHeight()
	.Padding(FMargin(0.0f, 0.0f, 0.0f, 6.0f))
	[
		BlocTexte(Titre, 11, CouleurTexte, true)
	];
	Bloc->AddSlot()
	.AutoHeight()
	[
		BlocTexte(TexteChamp(Partage, TEXT("texte"), FString()), 10, Couleur, true)
	];
	AjouterLigneSiTexte(Bloc, 4.0f, Partage, TEXT("moteur"), 9, CouleurSecondaire);
	AjouterLigneSiTexte(Bloc, 4.0f, Partage, TEXT("ailleurs"), 10, CouleurOrange);

	if (BooleenChamp(Partage, TEXT("conflit"), false))
	{
		const FString Fichiers = ListeFichiers(Partage);
		// An empty file list adds no line, but the buttons are still added below.
		if (!Fichiers.IsEmpty())
		{
			AjouterLigne(Bloc, 6.0f, Fichiers, 9, CouleurSecondaire);
		}
		Bloc->AddSlot()
		.AutoHeight()
		.Padding(FMargin(0.0f, 6.0f, 0.0f, 0.0f))
		[
			BoutonsConflit(Fenetre, Partage)
		];
	}

	AjouterLigneSiTexte(Bloc, 6.0f, Partage, TEXT("detail"), 9, CouleurBleu);
	AjouterLigneSiTexte(Bloc, 6.0f, Partage, TEXT("recu"), 9, CouleurSecondaire);
	AjouterLigneSiTexte(Bloc, 6.0f, Partage, TEXT("aide"), 9, CouleurSecondaire);

	// Fixed when built: the reload after the click shows what the back end then says.
	const bool bAgent = BooleenChamp(Partage, TEXT("agent"), true);
	// The agent box is ticked by default when the reply has no "agent" field.
	Bloc->AddSlot()
	.AutoHeight()
	.Padding(FMargin(0.0f, 8.0f, 0.0f, 0.0f))
	[
		SNew(SCheckBox)
		.IsChecked(bAgent ? ECheckBoxState::Checked : ECheckBoxState::Unchecked)
		.OnCheckStateChanged(FOnCheckStateChanged::CreateSP(&Fenetre, &SFarlumeFenetre::BasculerAgent))
		[
			BlocTexte(Agent, 9, CouleurTexte, false)
		]
	];

	// The card frame takes the state colour, so the whole card reads green, orange, red or blue.
	return Carte(Bloc, Couleur);
	// clang-format on
}

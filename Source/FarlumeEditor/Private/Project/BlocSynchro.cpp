/*
 * Builds the background-sync card from the window's ReponseSynchro and turns its "etat" word into
 * a localised text and colour. TexteEtatSynchro matches the word case-insensitively against a
 * fixed set. On "envoi" it hands off to TexteEnvoiSynchro for the progress in sizes, and any
 * unmatched word falls to an unknown-status text. ConstruireBlocSynchro stacks the title, the
 * state, optional last-sync and error lines, the upload toggle and a help line. The toggle calls
 * BasculerSynchro, which asks the bridge to switch, refetches the state and rebuilds the account
 * tab.
 */
#include "Project/CartesProjet.h"

#include "Core/Formatage.h"
#include "Core/KitCartes.h"
#include "Core/KitWidgets.h"
#include "Core/Langue.h"
#include "Core/Palette.h"
#include "Core/PontPython.h"
#include "Dom/JsonObject.h"
#include "Widgets/Input/SCheckBox.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/SNullWidget.h"
#include "Widgets/Text/STextBlock.h"
#include "Window/SFarlumeFenetre.h"

namespace
{
	bool EstEtat(const FString& Etat, const TCHAR* Mot)
	{
		return Etat.Equals(Mot, ESearchCase::IgnoreCase);
	}

	FString EtatSynchro(const SFarlumeFenetre& Fenetre)
	{
		// A reply without "etat" gives "inconnu", which no branch matches, so the unknown-status
		// text and the plain text colour follow.
		return TexteChamp(Fenetre.ReponseSynchro, TEXT("etat"), TEXT("inconnu"));
	}

	// Up to date is green, and paused or resuming later is orange; every other state, "arretee"
	// included, takes the plain text colour.
	FLinearColor CouleurEtatSynchro(const FString& Etat)
	{
		if (EstEtat(Etat, TEXT("a_jour")))
		{
			return CouleurVert;
		}
		if (EstEtat(Etat, TEXT("pause")) || EstEtat(Etat, TEXT("reprise_plus_tard")))
		{
			return CouleurOrange;
		}
		return CouleurTexte;
	}

	// A line of the card that is there only when its text is: an empty text takes no room.
	TSharedRef<SWidget> LigneFacultative(const FString& Texte, const FLinearColor& Couleur)
	{
		if (Texte.IsEmpty())
		{
			return SNullWidget::NullWidget;
		}
		return BlocTexte(Texte, 9, Couleur, false);
	}
}

FString TexteEnvoiSynchro(const SFarlumeFenetre& Fenetre)
{
	const ReponsePont& Reponse = Fenetre.ReponseSynchro;
	// Total stays -1 when neither size field is present. "total" is read after "a_envoyer_octets",
	// so when both are present "total" wins: 500 and then 800 gives 800.
	double Total = -1.0;
	double Fait = 0.0;
	// Without a reply, both sizes keep their defaults and the text is still returned.
	if (Reponse.IsValid())
	{
		Reponse->TryGetNumberField(TEXT("a_envoyer_octets"), Total);
		Reponse->TryGetNumberField(TEXT("total"), Total);
		Reponse->TryGetNumberField(TEXT("fait"), Fait);
	}

	return TexteLangueFormat(TEXT("Envoi des fichiers modifiés : %s / %s"), TEXT("Uploading changed files: %s / %s"),
		TEXT("Enviando archivos modificados: %s / %s"), TEXT("Geänderte Dateien werden hochgeladen: %s / %s"),
		TEXT("変更されたファイルを送信中: %s / %s"), TEXT("正在上传修改的文件：%s / %s"), TEXT("변경된 파일 업로드 중: %s / %s"), *FormaterTaille(Fait), *FormaterTaille(Total));
}

FString TexteEtatSynchro(const SFarlumeFenetre& Fenetre)
{
	const FString Etat = EtatSynchro(Fenetre);

	// Tried in order, and each word must match whole except "arretee", which matches as a prefix,
	// so any word starting with it reads Stopped.
	if (EstEtat(Etat, TEXT("a_jour")))
	{
		return TexteLangue(
			TEXT("À jour : le projet est déjà dans le cloud"), TEXT("Up to date: the project is already in the cloud"),
			TEXT("Al día: el proyecto ya está en la nube"), TEXT("Aktuell: Das Projekt ist bereits in der Cloud"),
			TEXT("最新：プロジェクトはすでにクラウドにあります"), TEXT("已是最新：项目已在云端"), TEXT("최신 상태: 프로젝트가 이미 클라우드에 있습니다"));
	}
	if (EstEtat(Etat, TEXT("envoi")))
	{
		return TexteEnvoiSynchro(Fenetre);
	}
	// Scanning and starting show the same text.
	if (EstEtat(Etat, TEXT("analyse")) || EstEtat(Etat, TEXT("demarrage")))
	{
		return TexteLangue(
			TEXT("Recherche des fichiers modifiés…"), TEXT("Looking for changed files…"), TEXT("Buscando archivos modificados…"),
			TEXT("Geänderte Dateien werden gesucht…"), TEXT("変更されたファイルを確認中…"), TEXT("正在查找修改的文件…"), TEXT("변경된 파일 찾는 중…"));
	}
	if (EstEtat(Etat, TEXT("pause")))
	{
		return TexteLangue(
			TEXT("En pause (rendu local en cours ou synchronisation désactivée)"),
			TEXT("Paused (local render in progress or sync turned off)"),
			TEXT("En pausa (render local en curso o sincronización desactivada)"),
			TEXT("Pausiert (lokales Rendering läuft oder Synchronisierung ausgeschaltet)"),
			TEXT("一時停止中（ローカルでレンダリング中、または同期がオフ）"),
			TEXT("已暂停（本地渲染进行中或同步已关闭）"),
			TEXT("일시 중지됨(로컬 렌더링 진행 중이거나 동기화가 꺼져 있음)"));
	}
	if (EstEtat(Etat, TEXT("reprise_plus_tard")))
	{
		return TexteLangue(
			TEXT("Connexion interrompue : reprise automatique plus tard, rien n'est perdu"),
			TEXT("Connection interrupted: resumes automatically later, nothing is lost"),
			TEXT("Conexión interrumpida: se reanudará automáticamente más tarde, no se pierde nada"),
			TEXT("Verbindung unterbrochen: wird später automatisch fortgesetzt, nichts geht verloren"),
			TEXT("接続が中断されました：後で自動的に再開します。何も失われません"),
			TEXT("连接中断：稍后将自动恢复，不会丢失任何内容"),
			TEXT("연결 끊김: 나중에 자동으로 다시 시작되며 손실되는 것은 없습니다"));
	}
	if (EstEtat(Etat, TEXT("pas_demarree")))
	{
		return TexteLangue(
			TEXT("En attente : elle démarrera d'elle-même au prochain enregistrement du projet"),
			TEXT("Waiting: it starts by itself the next time the project is saved"),
			TEXT("En espera: empezará sola la próxima vez que se guarde el proyecto"),
			TEXT("Wartet: Die Synchronisierung startet von selbst, wenn das Projekt das nächste Mal gespeichert wird"),
			TEXT("待機中：次にプロジェクトを保存すると自動的に始まります"),
			TEXT("等待中：下次保存项目时会自动开始"),
			TEXT("대기 중: 다음에 프로젝트를 저장하면 자동으로 시작됩니다"));
	}
	if (Etat.StartsWith(TEXT("arretee"), ESearchCase::IgnoreCase))
	{
		return TexteLangue(TEXT("Arrêtée"), TEXT("Stopped"), TEXT("Detenida"), TEXT("Angehalten"), TEXT("停止中"), TEXT("已停止"), TEXT("중지됨"));
	}
	// Reached for "inconnu" and for any word the checks above don't know.
	return TexteLangue(
		TEXT("État inconnu"), TEXT("Unknown status"), TEXT("Estado desconocido"), TEXT("Status unbekannt"),
		TEXT("状態不明"), TEXT("状态未知"), TEXT("알 수 없는 상태"));
}

TSharedRef<SWidget> ConstruireBlocSynchro(SFarlumeFenetre& Fenetre, bool bConnecte)
{
	// clang-format off
	const ReponsePont& Reponse = Fenetre.ReponseSynchro;
	// There is no card at all while offline or before a sync reply exists.
	if (!bConnecte || !Reponse.IsValid())
	{
		return SNullWidget::NullWidget;
	}

	// A missing "active" field keeps the box ticked.
	bool bActive = true;
	Reponse->TryGetBoolField(TEXT("active"), bActive);
	const FString DerniereHeure = TexteChamp(Reponse, TEXT("derniere_heure"), FString());
	const FString Erreur = TexteChamp(Reponse, TEXT("erreur"), FString());

	FString DerniereSynchro;
	// The last-sync line is built only when the reply gives an hour; otherwise it stays empty and
	// takes no room below.
	if (!DerniereHeure.IsEmpty())
	{
		DerniereSynchro = TexteLangueFormat(TEXT("Dernière synchronisation complète : %s"), TEXT("Last complete sync: %s"),
			TEXT("Última sincronización completa: %s"), TEXT("Letzte vollständige Synchronisierung: %s"),
			TEXT("最後の完全同期: %s"), TEXT("上次完整同步：%s"), TEXT("마지막 전체 동기화: %s"), *DerniereHeure);
	}

	// The optional lines' bottom padding drops to zero when their text is empty, so, together with
	// LigneFacultative, an absent line leaves no gap.
	return Carte(
		SNew(SVerticalBox)
		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(FMargin(0.0f, 0.0f, 0.0f, 6.0f))
		[
			TitreCarte(TexteLangue(
				TEXT("Synchronisation du projet en arrière-plan"), TEXT("Background project sync"),
				TEXT("Sincronización del proyecto en segundo plano"), TEXT("Projektsynchronisierung im Hintergrund"),
				TEXT("プロジェクトのバックグラウンド同期"), TEXT("项目后台同步"), TEXT("프로젝트 백그라운드 동기화")))
		]
		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(FMargin(0.0f, 0.0f, 0.0f, 4.0f))
		[
			BlocTexte(TexteEtatSynchro(Fenetre), 10, CouleurEtatSynchro(EtatSynchro(Fenetre)), false)
		]
		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(FMargin(0.0f, 0.0f, 0.0f, DerniereSynchro.IsEmpty() ? 0.0f : 4.0f))
		[
			LigneFacultative(DerniereSynchro, CouleurSecondaire)
		]
		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(FMargin(0.0f, 0.0f, 0.0f, Erreur.IsEmpty() ? 0.0f : 6.0f))
		[
			LigneFacultative(Erreur, CouleurOrange)
		]
		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(FMargin(0.0f, 0.0f, 0.0f, 6.0f))
		[
			SNew(SHorizontalBox)
			+ SHorizontalBox::Slot()
			.FillWidth(1.0f)
			.VAlign(VAlign_Center)
			[
				SNew(SCheckBox)
				.IsChecked(bActive ? ECheckBoxState::Checked : ECheckBoxState::Unchecked)
				.OnCheckStateChanged(FOnCheckStateChanged::CreateSP(&Fenetre, &SFarlumeFenetre::BasculerSynchro))
				[
					BlocTexte(TexteLangue(
						TEXT("Envoyer les fichiers modifiés pendant que je travaille"), TEXT("Upload changed files while I work"),
						TEXT("Subir los archivos modificados mientras trabajo"), TEXT("Geänderte Dateien hochladen, während ich arbeite"),
						TEXT("作業中に変更されたファイルをアップロードする"), TEXT("在我工作时上传修改的文件"), TEXT("작업하는 동안 변경된 파일 업로드")),
						10, CouleurTexte, false)
				]
			]
		]
		+ SVerticalBox::Slot()
		.AutoHeight()
		[
			BlocTexte(TexteLangue(
				TEXT("Vos modifications sont envoyées en arrière-plan sans ralentir votre travail : le prochain rendu démarre plus vite."),
				TEXT("Your changes upload in the background without slowing your work: the next render starts faster."),
				TEXT("Sus cambios se suben en segundo plano sin ralentizar su trabajo: el próximo render empieza antes."),
				TEXT("Ihre Änderungen werden im Hintergrund hochgeladen, ohne Ihre Arbeit zu bremsen: Das nächste Rendering startet schneller."),
				TEXT("変更は作業を妨げずにバックグラウンドでアップロードされるため、次のレンダリングがより早く始まります。"),
				TEXT("您的更改会在后台上传，不影响工作：下次渲染启动更快。"),
				TEXT("변경 사항은 작업을 방해하지 않고 백그라운드에서 업로드되므로 다음 렌더링이 더 빨리 시작됩니다.")),
				9, CouleurSecondaire, false)
		],
		CouleurCadre);
	// clang-format on
}

// The new check state is ignored and the toggle's own reply is not kept; only the state fetched
// afterwards is shown.
void SFarlumeFenetre::BasculerSynchro(ECheckBoxState Etat)
{
	// The box only asks for the switch; the state shown is the one the back end then reports.
	AppelPython(TEXT("basculer_synchro()"));
	ReponseSynchro = AppelPython(TEXT("synchro_etat()"));
	// A rebuild is needed because the checkbox's IsChecked is set to a fixed value when the card
	// is built, not bound to the reply.
	ReconstruireOngletCompte();
}

/*
 * Builds the account tab's problem-report card and holds the window methods behind it. The form's
 * values live in `SFarlumeFenetre` members: the description, two ticks, the image path, the frame
 * number and the email. Widgets read them through `TexteRapport` and `CaseRapport` and write them
 * back through `GarderTexteRapport` and `GarderCaseRapport`; each call receives a pointer to a
 * member, so one pair of methods serves every field. The send button is enabled only while
 * `RapportEnvoyable` holds. `EnvoyerRapport` passes the values to the Python back end and keeps
 * the reply in `ReponseRapport`. It then rebuilds the tab, which shows that reply's result line
 * above the form.
 */
#include "Account/CartesCompte.h"

#include "Core/KitCartes.h"
#include "Core/KitWidgets.h"
#include "Core/Langue.h"
#include "Core/Palette.h"
#include "Core/PontPython.h"
#include "DesktopPlatformModule.h"
#include "Dom/JsonObject.h"
#include "Framework/Application/SlateApplication.h"
#include "IDesktopPlatform.h"
#include "Misc/Paths.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/Input/SCheckBox.h"
#include "Widgets/Input/SEditableTextBox.h"
#include "Widgets/Input/SMultiLineEditableTextBox.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/SNullWidget.h"
#include "Widgets/Text/STextBlock.h"
#include "Window/SFarlumeFenetre.h"

namespace
{
	// Fewer characters than this in the trimmed description keep the report from being sent.
	constexpr int32 LongueurDescriptionMinimale = 3;

	// Returns true only when the reply exists and its `verifiee` field is a boolean set to true. A
	// null reply, a missing field or a non-boolean field all count as unverified.
	bool CourrielVerifie(const ReponsePont& ReponseCourriel)
	{
		bool bVerifiee = false;
		return ReponseCourriel.IsValid() && ReponseCourriel->TryGetBoolField(TEXT("verifiee"), bVerifiee) && bVerifiee;
	}
}

// Returns a null widget when disconnected, so the account tab shows no report card at all.
TSharedRef<SWidget> ConstruireBlocRapport(SFarlumeFenetre& Fenetre, bool bConnecte)
{
	// clang-format off
	if (!bConnecte)
	{
		return SNullWidget::NullWidget;
	}

	const FString Titre = TexteLangue(
		TEXT("Signaler un problème"), TEXT("Report a problem"), TEXT("Informar de un problema"), TEXT("Problem melden"),
		TEXT("問題を報告"), TEXT("报告问题"), TEXT("문제 보고"));
	const FString Explication = TexteLangue(
		TEXT("Décrivez ce qui ne va pas. Avec votre message partent : la version d'Unreal et du plugin, votre carte graphique, les numéros de vos commandes, le résultat de la dernière analyse et les lignes « Farlume » du journal d'Unreal. Aucun fichier de votre projet n'est envoyé."),
		TEXT("Describe what is wrong. Sent with your message: the Unreal and plugin versions, your graphics card, your order numbers, the result of the last analysis and the “Farlume” lines of the Unreal log. No file from your project is sent."),
		TEXT("Describa qué falla. Con su mensaje se envían: las versiones de Unreal y del plugin, su tarjeta gráfica, sus números de pedido, el resultado del último análisis y las líneas «Farlume» del registro de Unreal. No se envía ningún archivo de su proyecto."),
		TEXT("Beschreiben Sie, was nicht stimmt. Mit Ihrer Nachricht werden gesendet: die Unreal- und Plugin-Version, Ihre Grafikkarte, Ihre Auftragsnummern, das Ergebnis der letzten Analyse und die „Farlume“-Zeilen des Unreal-Logs. Es wird keine Datei aus Ihrem Projekt gesendet."),
		TEXT("問題の内容を記入してください。メッセージと一緒に、Unreal とプラグインのバージョン、グラフィックカード、注文番号、前回の分析結果、Unreal ログの「Farlume」行が送信されます。プロジェクトのファイルは送信されません。"),
		TEXT("请描述出现的问题。随消息一起发送：Unreal 和插件的版本、您的显卡、您的订单号、上次分析的结果以及 Unreal 日志中的“Farlume”行。不会发送您项目中的任何文件。"),
		TEXT("무엇이 잘못되었는지 설명해 주세요. 메시지와 함께 Unreal 및 플러그인 버전, 그래픽 카드, 주문 번호, 마지막 분석 결과, Unreal 로그의 “Farlume” 줄이 전송됩니다. 프로젝트 파일은 전송되지 않습니다."));
	const FString IndiceDescription = TexteLangue(
		TEXT("Que s'est-il passé ? Qu'attendiez-vous ?"), TEXT("What happened? What did you expect?"),
		TEXT("¿Qué ha pasado? ¿Qué esperaba?"), TEXT("Was ist passiert? Was haben Sie erwartet?"),
		TEXT("何が起きましたか？ 何を期待していましたか？"), TEXT("发生了什么？您期望的结果是什么？"), TEXT("무슨 일이 있었습니까? 어떤 결과를 예상하셨습니까?"));
	const FString Consentement = TexteLangue(
		TEXT("J'accepte d'envoyer ces informations à l'équipe Farlume"), TEXT("I agree to send this information to the Farlume team"),
		TEXT("Acepto enviar esta información al equipo de Farlume"), TEXT("Ich bin einverstanden, diese Informationen an das Farlume-Team zu senden"),
		TEXT("この情報を Farlume チームに送信することに同意します"), TEXT("我同意将这些信息发送给 Farlume 团队"), TEXT("이 정보를 Farlume 팀에 보내는 데 동의합니다"));
	const FString Relance = TexteLangue(
		TEXT("Facultatif : j'autorise l'équipe à relancer ce rendu sur ses machines et à comparer mes images pour trouver le problème (sans frais pour moi)"),
		TEXT("Optional: I allow the team to re-run this render on its machines and compare my frames to find the problem (at no cost to me)"),
		TEXT("Opcional: autorizo al equipo a volver a ejecutar este render en sus máquinas y a comparar mis fotogramas para encontrar el problema (sin coste para mí)"),
		TEXT("Optional: Ich erlaube dem Team, dieses Rendering auf seinen Maschinen erneut auszuführen und meine Bilder zu vergleichen, um das Problem zu finden (für mich kostenlos)"),
		TEXT("任意：問題を特定するため、チームが Farlume のマシンでこのレンダリングを再実行し、私のフレームと比較することを許可します（費用はかかりません）"),
		TEXT("可选：我允许团队在其机器上重新运行此渲染，并比对我的帧以查找问题（我无需付费）"),
		TEXT("선택: 문제를 찾기 위해 팀이 자체 머신에서 이 렌더링을 다시 실행하고 내 프레임과 비교하도록 허용합니다(비용 없음)"));
	const FString ExplicationImage = TexteLangue(
		TEXT("Facultatif : joignez votre image de référence (votre rendu local de l'image qui pose problème ; PNG, JPEG, EXR ou TIFF). Notre équipe seule la voit, pour la comparer à la nôtre."),
		TEXT("Optional: attach your reference frame (your local render of the frame with the problem; PNG, JPEG, EXR or TIFF). Only our team sees it, to compare it with ours."),
		TEXT("Opcional: adjunte su fotograma de referencia (su render local del fotograma con el problema; PNG, JPEG, EXR o TIFF). Solo lo ve nuestro equipo, para compararlo con el nuestro."),
		TEXT("Optional: Hängen Sie Ihr Referenzbild an (Ihr lokales Rendering des fehlerhaften Bildes; PNG, JPEG, EXR oder TIFF). Nur unser Team sieht es, um es mit unserem zu vergleichen."),
		TEXT("任意：参照フレーム（問題のあるフレームをローカルでレンダリングしたもの。PNG、JPEG、EXR、TIFF）を添付してください。比較のため、チームだけが閲覧します。"),
		TEXT("可选：附上您的参考帧（您在本地渲染的问题帧；PNG、JPEG、EXR 或 TIFF）。仅我们的团队可见，用于与我们的结果比对。"),
		TEXT("선택: 참조 프레임(문제가 있는 프레임을 로컬에서 렌더링한 것, PNG, JPEG, EXR 또는 TIFF)을 첨부하세요. 비교를 위해 저희 팀만 봅니다."));
	const FString IndiceChemin = TexteLangue(
		TEXT("Chemin de l'image (ou « Parcourir »)"), TEXT("Path to the frame (or “Browse”)"), TEXT("Ruta del fotograma (o «Examinar»)"),
		TEXT("Pfad zum Bild (oder „Durchsuchen“)"), TEXT("フレームのパス（または「参照」）"), TEXT("帧的路径（或“浏览”）"),
		TEXT("프레임 경로(또는 “찾아보기”)"));
	const FString Parcourir = TexteLangue(
		TEXT("Parcourir…"), TEXT("Browse…"), TEXT("Examinar…"), TEXT("Durchsuchen…"),
		TEXT("参照…"), TEXT("浏览…"), TEXT("찾아보기…"));
	const FString IndiceNumero = TexteLangue(
		TEXT("N° de l'image"), TEXT("Frame no."), TEXT("N.º fotograma"), TEXT("Bild-Nr."),
		TEXT("フレーム番号"), TEXT("帧号"), TEXT("프레임 번호"));
	const FString IndiceCourriel = TexteLangue(
		TEXT("Votre courriel, pour vous répondre"), TEXT("Your email, so we can reply"), TEXT("Su correo, para poder responderle"),
		TEXT("Ihre E-Mail-Adresse für unsere Antwort"), TEXT("返信用のメールアドレス"), TEXT("您的邮箱，便于我们回复"), TEXT("답변받을 이메일"));
	const FString Envoyer = TexteLangue(
		TEXT("Envoyer le rapport"), TEXT("Send the report"), TEXT("Enviar el informe"), TEXT("Bericht senden"),
		TEXT("レポートを送信"), TEXT("发送报告"), TEXT("보고서 보내기"));

	// The title and the explanation of what is sent with the report are the only rows whose
	// presence never depends on state.
	const TSharedRef<SVerticalBox> Contenu = SNew(SVerticalBox)
		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(0.0f, 0.0f, 0.0f, 6.0f)
		[
			TitreCarte(Titre)
		]
		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(0.0f, 0.0f, 0.0f, 8.0f)
		[
			BlocTexte(Explication, 9, CouleurSecondaire, false)
		];

	// The last report's outcome, only once there is one to tell.
	if (!TexteResultat(Fenetre.ReponseRapport).IsEmpty())
	{
		Contenu->AddSlot()
		.AutoHeight()
		.Padding(0.0f, 0.0f, 0.0f, 8.0f)
		[
			LigneResultat(Fenetre.ReponseRapport, 10, CouleurVert)
		];
	}

	// The description box's text is taken from `RapportDescription` once, when the box is built.
	// `OnTextChanged` then keeps the member in step. This is why `EnvoyerRapport` must rebuild the
	// tab for an emptied description to show. The box is also stored in `ChampDescriptionRapport`
	// on the window.
	Contenu->AddSlot()
	.AutoHeight()
	.Padding(0.0f, 0.0f, 0.0f, 8.0f)
	[
		SNew(SBox)
		.MinDesiredHeight(70.0f)
		[
			SAssignNew(Fenetre.ChampDescriptionRapport, SMultiLineEditableTextBox)
			.AutoWrapText(true)
			.Text(FText::FromString(Fenetre.RapportDescription))
			.HintText(FText::FromString(IndiceDescription))
			.OnTextChanged(FOnTextChanged::CreateSP(&Fenetre, &SFarlumeFenetre::GarderTexteRapport, &SFarlumeFenetre::RapportDescription))
		]
	];

	// The consent tick is read live from `RapportConsentement`. Ticking it can enable the send
	// button without a rebuild.
	Contenu->AddSlot()
	.AutoHeight()
	.Padding(0.0f, 0.0f, 0.0f, 8.0f)
	[
		SNew(SCheckBox)
		.IsChecked(&Fenetre, &SFarlumeFenetre::CaseRapport, &SFarlumeFenetre::RapportConsentement)
		.OnCheckStateChanged(FOnCheckStateChanged::CreateSP(&Fenetre, &SFarlumeFenetre::GarderCaseRapport, &SFarlumeFenetre::RapportConsentement))
		[
			BlocTexte(Consentement, 10, CouleurTexte, false)
		]
	];

	// The re-run permission is optional. It plays no part in `RapportEnvoyable` and is only sent
	// as 0 or 1.
	Contenu->AddSlot()
	.AutoHeight()
	.Padding(0.0f, 0.0f, 0.0f, 8.0f)
	[
		SNew(SCheckBox)
		.IsChecked(&Fenetre, &SFarlumeFenetre::CaseRapport, &SFarlumeFenetre::RapportRelanceAutorisee)
		.OnCheckStateChanged(FOnCheckStateChanged::CreateSP(&Fenetre, &SFarlumeFenetre::GarderCaseRapport, &SFarlumeFenetre::RapportRelanceAutorisee))
		[
			BlocTexte(Relance, 10, CouleurTexte, false)
		]
	];

	Contenu->AddSlot()
	.AutoHeight()
	.Padding(0.0f, 0.0f, 0.0f, 4.0f)
	[
		BlocTexte(ExplicationImage, 9, CouleurSecondaire, false)
	];

	// The path and frame-number boxes read their members live. A path chosen by
	// `ChoisirImageRapport` therefore appears without a rebuild. Only the path box stretches; the
	// frame-number box is held at 110 units wide.
	Contenu->AddSlot()
	.AutoHeight()
	.Padding(0.0f, 0.0f, 0.0f, 8.0f)
	[
		LigneSaisie({
			{SNew(SEditableTextBox)
				.Text(&Fenetre, &SFarlumeFenetre::TexteRapport, &SFarlumeFenetre::RapportCheminImage)
				.HintText(FText::FromString(IndiceChemin))
				.OnTextChanged(FOnTextChanged::CreateSP(&Fenetre, &SFarlumeFenetre::GarderTexteRapport, &SFarlumeFenetre::RapportCheminImage)), 1.0f},
			{BoutonAction(Parcourir, FOnClicked::CreateSP(&Fenetre, &SFarlumeFenetre::ChoisirImageRapport),
				EStyleBouton::Defaut, FMargin(12.0f, 5.0f, 12.0f, 5.0f))},
			{SNew(SBox)
				.WidthOverride(110.0f)
				[
					SNew(SEditableTextBox)
					.Text(&Fenetre, &SFarlumeFenetre::TexteRapport, &SFarlumeFenetre::RapportNumeroImage)
					.HintText(FText::FromString(IndiceNumero))
					.OnTextChanged(FOnTextChanged::CreateSP(&Fenetre, &SFarlumeFenetre::GarderTexteRapport, &SFarlumeFenetre::RapportNumeroImage))
				]}},
			8.0f)
	];

	// A confirmed notification address is where the reply goes: no box then, but a typed one is still sent.
	if (!CourrielVerifie(Fenetre.ReponseCourriel))
	{
		// The email box is added only when the notification address is not confirmed.
		// `RapportCourriel` is still sent either way.
		Contenu->AddSlot()
		.AutoHeight()
		.Padding(0.0f, 0.0f, 0.0f, 8.0f)
		[
			SNew(SEditableTextBox)
			.Text(&Fenetre, &SFarlumeFenetre::TexteRapport, &SFarlumeFenetre::RapportCourriel)
			.HintText(FText::FromString(IndiceCourriel))
			.OnTextChanged(FOnTextChanged::CreateSP(&Fenetre, &SFarlumeFenetre::GarderTexteRapport, &SFarlumeFenetre::RapportCourriel))
		];
	}

	// The button's enabled state is bound to `RapportEnvoyable` through a `TAttribute`, so it
	// follows the description and consent as they change.
	Contenu->AddSlot()
	.AutoHeight()
	[
		SNew(SHorizontalBox)
		+ SHorizontalBox::Slot()
		.AutoWidth()
		[
			BoutonAction(Envoyer, FOnClicked::CreateSP(&Fenetre, &SFarlumeFenetre::EnvoyerRapport), EStyleBouton::Defaut,
				FMargin(14.0f, 6.0f, 14.0f, 6.0f), TAttribute<bool>(&Fenetre, &SFarlumeFenetre::RapportEnvoyable))
		]
	];

	return Carte(Contenu, CouleurCadre);
	// clang-format on
}

// The description is trimmed before its length is counted. For example, "  ab  " trims to "ab",
// whose length of 2 is below 3, so sending stays blocked. "abc" with consent ticked is enough.
// Without consent, sending is never possible.
bool SFarlumeFenetre::RapportEnvoyable() const
{
	return RapportConsentement && RapportDescription.TrimStartAndEnd().Len() >= LongueurDescriptionMinimale;
}

// The pointer to a member picks which string field of this window the box shows. This lets every
// text box of the form share one getter.
FText SFarlumeFenetre::TexteRapport(FString SFarlumeFenetre::* Texte) const
{
	return FText::FromString(this->*Texte);
}

// The setter writes the typed text into whichever member the box was bound to. It is the only path
// by which typing reaches the window.
void SFarlumeFenetre::GarderTexteRapport(const FText& Saisi, FString SFarlumeFenetre::* Texte)
{
	this->*Texte = Saisi.ToString();
}

// Maps the chosen boolean member to a two-state tick: true gives Checked and false gives
// Unchecked.
ECheckBoxState SFarlumeFenetre::CaseRapport(bool SFarlumeFenetre::* Case) const
{
	return this->*Case ? ECheckBoxState::Checked : ECheckBoxState::Unchecked;
}

// `Case` selects which boolean member is written: the consent or the re-run permission.
void SFarlumeFenetre::GarderCaseRapport(ECheckBoxState Etat, bool SFarlumeFenetre::* Case)
{
	// The undetermined state counts as unticked.
	this->*Case = Etat == ECheckBoxState::Checked;
}

FReply SFarlumeFenetre::EnvoyerRapport()
{
	// Each text is trimmed first. The description, path and email go through `EncoderArgument`
	// before being placed inside quotes. The frame number goes through `FiltrerChiffres` instead.
	// The two ticks are sent as the integers 1 and 0.
	const FString Appel = FString::Printf(TEXT("envoyer_rapport('%s', %d, %d, '%s', '%s', '%s')"),
		*EncoderArgument(RapportDescription.TrimStartAndEnd()),
		RapportConsentement ? 1 : 0,
		RapportRelanceAutorisee ? 1 : 0,
		*EncoderArgument(RapportCheminImage.TrimStartAndEnd()),
		*FiltrerChiffres(RapportNumeroImage.TrimStartAndEnd(), TEXT("-")),
		*EncoderArgument(RapportCourriel.TrimStartAndEnd()));
	// The reply is kept on the window so the rebuilt card can decide whether to show a result line
	// and what it says.
	ReponseRapport = AppelPython(Appel);

	// A refused report keeps the whole form for another try; a sent one empties it but the
	// reply address, so that the next report goes to the same place.
	if (!ReponseEnErreur(ReponseRapport))
	{
		RapportDescription.Reset();
		RapportCheminImage.Reset();
		RapportNumeroImage.Reset();
		// Clearing consent also disables the send button until the user ticks it again. An
		// accidental double send therefore needs a fresh tick.
		RapportConsentement = false;
		RapportRelanceAutorisee = false;
	}

	// The rebuild is needed both to show the new result line and to refresh the description box,
	// whose text is set only at build.
	ReconstruireOngletCompte();
	return FReply::Handled();
}

FReply SFarlumeFenetre::ChoisirImageRapport()
{
	// Without a desktop platform module, no dialog can open, and the click does nothing.
	IDesktopPlatform* Bureau = FDesktopPlatformModule::Get();
	if (Bureau == nullptr)
	{
		return FReply::Handled();
	}

	// The file dialog is given the active window's native handle as its parent.
	const void* Parent = FSlateApplication::Get().FindBestParentWindowHandleForDialogs(nullptr, ESlateParentWindowSearchMethod::ActiveWindow);
	TArray<FString> Choisis;
	// The filter offers a single image group: PNG, JPEG, EXR and TIFF extensions. The selected
	// files land in `Choisis`, and `bChoisi` is false when the dialog is cancelled.
	const bool bChoisi = Bureau->OpenFileDialog(Parent, TEXT("Farlume"), FString(), FString(),
		TEXT("Images (*.png;*.jpg;*.jpeg;*.exr;*.tif;*.tiff)|*.png;*.jpg;*.jpeg;*.exr;*.tif;*.tiff"), 0, Choisis);

	// No rebuild: the path box shows the member through its live text.
	if (bChoisi && Choisis.Num() > 0)
	{
		// Only the first selected file is used. It is turned into an absolute path before being
		// stored.
		RapportCheminImage = FPaths::ConvertRelativePathToFull(Choisis[0]);
	}
	return FReply::Handled();
}

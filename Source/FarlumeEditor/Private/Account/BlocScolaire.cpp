/*
 * Builds the education-pricing card of the account tab from `Fenetre.ReponseScolaire`, and holds
 * the window handlers behind it. `LireStatut` turns the reply into flags that decide what is
 * shown, in order: the coloured status text, the cap text when active, and the renewal block when
 * verified and due. Next comes either a "coming soon" notice, which ends the card early, or the
 * request form. The classes card follows for approved, active teachers. The form's boxes are
 * stored on the window through `SAssignNew`, and the click handlers read them back. Each handler
 * calls the Python back end, keeps that reply in `ReponseActionScolaire`, re-reads `scolaire()`
 * and rebuilds the tab. All but the renewal handler also refresh the header.
 */
#include "Account/CartesCompte.h"

#include "Account/AdressesExemple.h"
#include "Core/KitCartes.h"
#include "Core/KitWidgets.h"
#include "Core/Langue.h"
#include "Core/Palette.h"
#include "Core/PontPython.h"
#include "Dom/JsonObject.h"
#include "Styling/AppStyle.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/Input/SCheckBox.h"
#include "Widgets/Input/SEditableTextBox.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/SNullWidget.h"
#include "Widgets/Text/STextBlock.h"
#include "Window/SFarlumeFenetre.h"

namespace
{
	// The values compared against the window's `RoleScolaire` to tick radios and to choose what
	// `DemanderScolaire` sends.
	constexpr uint8 RoleEtudiant = 0;
	constexpr uint8 RoleEnseignant = 1;

	// The education status as the card reads it from the last "scolaire()" reply.
	struct FStatutScolaire
	{
		bool bActif = false;
		bool bVerifie = false;
		bool bApprouve = false;
		// This flag defaults to true, unlike the others, so a reply without `envoi_possible` still
		// shows the form instead of the "coming soon" notice.
		bool bEnvoiPossible = true;
		bool bARenouveler = false;
		bool bRenouvellementEnCours = false;
		// Compared case-insensitively with "enseignant" to decide whether the classes card is
		// shown.
		FString Role;
	};

	// Precondition: `Reponse` must be valid, because it is dereferenced without a check. The only
	// caller tests this first. Any field that is missing or has the wrong type keeps the struct's
	// default.
	FStatutScolaire LireStatut(const ReponsePont& Reponse)
	{
		FStatutScolaire Statut;
		Reponse->TryGetBoolField(TEXT("actif"), Statut.bActif);
		Reponse->TryGetBoolField(TEXT("verifie"), Statut.bVerifie);
		Reponse->TryGetBoolField(TEXT("approuve"), Statut.bApprouve);
		Reponse->TryGetBoolField(TEXT("envoi_possible"), Statut.bEnvoiPossible);
		Reponse->TryGetBoolField(TEXT("a_renouveler"), Statut.bARenouveler);
		Reponse->TryGetBoolField(TEXT("renouvellement_en_cours"), Statut.bRenouvellementEnCours);
		Statut.Role = TexteChamp(Reponse, TEXT("role"), FString());
		return Statut;
	}

	// One role radio: ticked live by the window's role; choosing it rebuilds the page.
	TSharedRef<SWidget> BoutonRole(SFarlumeFenetre& Fenetre, uint8 Role, const FString& Libelle)
	{
		// clang-format off
		return SNew(SCheckBox)
			.Style(&FAppStyle::Get().GetWidgetStyle<FCheckBoxStyle>(TEXT("RadioButton")))
			.IsChecked(&Fenetre, &SFarlumeFenetre::RoleScolaireCoche, Role)
			.OnCheckStateChanged(FOnCheckStateChanged::CreateSP(&Fenetre, &SFarlumeFenetre::ChoisirRoleScolaire, Role))
			[
				BlocTexte(Libelle, 10, CouleurTexte, false)
			];
		// clang-format on
	}

	// The domain is taken from the last action's reply, not from the status reply. A dash replaces
	// it when `domaine` is missing.
	FString TexteEcoleInconnue(const SFarlumeFenetre& Fenetre)
	{
		return TexteLangueFormat(TEXT("Établissement non reconnu (@%s) : demandez son ajout, il sera vérifié puis ajouté."),
			TEXT("School not recognized (@%s): request it, it will be checked and then added."),
			TEXT("Centro no reconocido (@%s): solicite su inclusión; se verificará y luego se añadirá."),
			TEXT("Hochschule nicht erkannt (@%s): Beantragen Sie die Aufnahme, sie wird geprüft und dann hinzugefügt."),
			TEXT("学校が認識されません（@%s）。追加を申請してください。確認後に追加されます。"),
			TEXT("无法识别该学校（@%s）：请申请添加，审核后将加入。"),
			TEXT("인식되지 않는 학교입니다(@%s). 추가를 요청하면 확인 후 추가됩니다."), *TexteChamp(Fenetre.ReponseActionScolaire, TEXT("domaine"), TEXT("—")));
	}

	// The orange block of a status that needs renewing, with its "Renew" button.
	TSharedRef<SWidget> BlocRenouvellement(SFarlumeFenetre& Fenetre, const FStatutScolaire& Statut)
	{
		// clang-format off
		const FString Texte = Statut.bRenouvellementEnCours
			? TexteLangue(
				TEXT("Code de renouvellement envoyé à votre adresse scolaire : entrez-le ci-dessous"),
				TEXT("Renewal code sent to your school address: enter it below"),
				TEXT("Código de renovación enviado a su dirección del centro: introdúzcalo abajo"),
				TEXT("Verlängerungscode an Ihre Hochschuladresse gesendet: Geben Sie ihn unten ein"),
				TEXT("更新コードを学校のアドレスに送信しました。下に入力してください"),
				TEXT("续期验证码已发送到您的学校邮箱：请在下方输入"),
				TEXT("갱신 코드를 학교 이메일 주소로 보냈습니다. 아래에 입력하세요"))
			: TexteChamp(Fenetre.ReponseScolaire, TEXT("texte_echeance"), TexteChamp(Fenetre.ReponseScolaire, TEXT("texte"), FString()));
		const FString Renouveler = TexteLangue(
			TEXT("Renouveler"), TEXT("Renew"), TEXT("Renovar"), TEXT("Verlängern"), TEXT("更新"), TEXT("续期"), TEXT("갱신"));
		const FString InfoBulle = TexteLangue(
			TEXT("Envoie un code à la même adresse scolaire ; le rabais est prolongé d'un an à sa confirmation"),
			TEXT("Sends a code to the same school address; the discount is extended by one year once it is confirmed"),
			TEXT("Envía un código a la misma dirección del centro; el descuento se amplía un año al confirmarlo"),
			TEXT("Sendet einen Code an dieselbe Hochschuladresse; nach der Bestätigung verlängert sich der Rabatt um ein Jahr"),
			TEXT("同じ学校のアドレスにコードを送ります。確認すると割引が 1 年延長されます"),
			TEXT("向同一学校邮箱发送验证码；确认后折扣延长一年"),
			TEXT("같은 학교 이메일 주소로 코드를 보냅니다. 확인하면 할인이 1년 연장됩니다"));

		// The tooltip is set on the returned button after creation, because `BoutonAction` is not
		// given one.
		const TSharedRef<SButton> Bouton = BoutonAction(Renouveler, FOnClicked::CreateSP(&Fenetre, &SFarlumeFenetre::RenouvelerScolaire), EStyleBouton::Principal);
		Bouton->SetToolTipText(FText::FromString(InfoBulle));

		// The orange frame matches the orange text. The text fills the row with a 10-unit gap, and
		// the button keeps its natural width.
		return Carte(
			SNew(SHorizontalBox)
			+ SHorizontalBox::Slot()
			.FillWidth(1.0f)
			.VAlign(VAlign_Center)
			.Padding(0.0f, 0.0f, 10.0f, 0.0f)
			[
				BlocTexte(Texte, 10, CouleurOrange, true)
			]
			+ SHorizontalBox::Slot()
			.AutoWidth()
			[
				Bouton
			],
			CouleurOrange);
		// clang-format on
	}

	// The request to add a school the back end did not recognise.
	void AjouterDemandeEcole(SFarlumeFenetre& Fenetre, const TSharedRef<SVerticalBox>& Contenu)
	{
		// clang-format off
		const FString IndiceNom = TexteLangue(
			TEXT("nom de l'établissement"), TEXT("school name"), TEXT("nombre del centro"), TEXT("Name der Hochschule"),
			TEXT("学校名"), TEXT("学校名称"), TEXT("학교 이름"));
		const FString IndiceSite = TexteLangue(
			TEXT("site web (facultatif)"), TEXT("website (optional)"), TEXT("sitio web (opcional)"), TEXT("Website (optional)"),
			TEXT("ウェブサイト（任意）"), TEXT("网站（可选）"), TEXT("웹사이트(선택)"));
		const FString Demander = TexteLangue(
			TEXT("Demander l'ajout"), TEXT("Request it"), TEXT("Solicitar su inclusión"), TEXT("Aufnahme beantragen"),
			TEXT("追加を申請"), TEXT("申请添加"), TEXT("추가 요청"));

		Contenu->AddSlot()
		.AutoHeight()
		.Padding(0.0f, 6.0f, 0.0f, 4.0f)
		[
			BlocTexte(TexteEcoleInconnue(Fenetre), 10, CouleurTexte, false)
		];
		// The name and site boxes are stored in `ChampNomEcole` and `ChampSiteEcole`, where
		// `DemanderEcole` reads them. The weights 0.45 and 0.35 split the row's stretch between
		// them.
		Contenu->AddSlot()
		.AutoHeight()
		.Padding(0.0f, 0.0f, 0.0f, 6.0f)
		[
			LigneSaisie({
				{SAssignNew(Fenetre.ChampNomEcole, SEditableTextBox).HintText(FText::FromString(IndiceNom)), 0.45f},
				{SAssignNew(Fenetre.ChampSiteEcole, SEditableTextBox).HintText(FText::FromString(IndiceSite)), 0.35f},
				{BoutonAction(Demander, FOnClicked::CreateSP(&Fenetre, &SFarlumeFenetre::DemanderEcole))}})
		];
		// clang-format on
	}

	// The request form: role, school address, code, the last action's result, the school request
	// when the back end asked for one, and the rules.
	void AjouterFormulaireScolaire(SFarlumeFenetre& Fenetre, const TSharedRef<SVerticalBox>& Contenu)
	{
		// clang-format off
		const FString Etudiant = TexteLangue(
			TEXT("Je suis étudiant"), TEXT("I am a student"), TEXT("Soy estudiante"), TEXT("Ich studiere"),
			TEXT("学生です"), TEXT("我是学生"), TEXT("학생입니다"));
		const FString Enseignant = TexteLangue(
			TEXT("Je suis enseignant"), TEXT("I am a teacher"), TEXT("Soy docente"), TEXT("Ich bin Lehrkraft"),
			TEXT("教員です"), TEXT("我是教师"), TEXT("교사입니다"));
		const FString IndiceCodeClasse = TexteLangue(
			TEXT("code de classe (facultatif)"), TEXT("class code (optional)"), TEXT("código de clase (opcional)"),
			TEXT("Kurscode (optional)"), TEXT("クラスコード（任意）"), TEXT("班级代码（可选）"), TEXT("클래스 코드(선택)"));
		const FString EnvoyerCode = TexteLangue(
			TEXT("Envoyer le code"), TEXT("Send the code"), TEXT("Enviar el código"), TEXT("Code senden"),
			TEXT("コードを送信"), TEXT("发送验证码"), TEXT("코드 보내기"));
		const FString IndiceCode = TexteLangue(
			TEXT("Code à 6 chiffres"), TEXT("6-digit code"), TEXT("Código de 6 dígitos"), TEXT("6-stelliger Code"),
			TEXT("6 桁のコード"), TEXT("6 位验证码"), TEXT("6자리 코드"));
		const FString Confirmer = TexteLangue(
			TEXT("Confirmer"), TEXT("Confirm"), TEXT("Confirmar"), TEXT("Bestätigen"),
			TEXT("確認"), TEXT("确认"), TEXT("확인"));
		const FString Regles = TexteLangue(
			TEXT("Rabais sur les rendus Normal, jusqu'à un plafond par mois ; 15 $ US de crédits offerts une fois aux étudiants. Statut valable un an, à renouveler avec la même adresse."),
			TEXT("Discount on Normal renders, up to a monthly cap; US$15 of credits offered once to students. Status valid for one year, renewed with the same address."),
			TEXT("Descuento en los renders Normal, hasta un tope mensual; 15 US$ de créditos regalados una vez a los estudiantes. Estado válido durante un año, renovable con la misma dirección."),
			TEXT("Rabatt auf Normal-Renderings bis zu einer monatlichen Obergrenze; Studierende erhalten einmalig 15 US$ Credits. Status ein Jahr gültig, Verlängerung mit derselben Adresse."),
			TEXT("通常レンダリングを月間の上限まで割引。学生には 15 米ドル分のクレジットを一度だけ進呈。ステータスの有効期間は 1 年で、同じアドレスで更新できます。"),
			TEXT("普通渲染享受折扣，每月有上限；学生一次性获赠 15 美元点数。身份有效期一年，可用同一邮箱续期。"),
			TEXT("일반 렌더링 할인(월 한도 있음), 학생에게 15달러 크레딧 1회 제공. 자격은 1년간 유효하며 같은 주소로 갱신합니다."));

		// Both radios read `RoleScolaire` live. Choosing one rebuilds the page, which also
		// re-enables or disables the class-code box.
		Contenu->AddSlot()
		.AutoHeight()
		.Padding(0.0f, 6.0f, 0.0f, 6.0f)
		[
			SNew(SHorizontalBox)
			+ SHorizontalBox::Slot()
			.AutoWidth()
			.Padding(0.0f, 0.0f, 14.0f, 0.0f)
			[
				BoutonRole(Fenetre, RoleEtudiant, Etudiant)
			]
			+ SHorizontalBox::Slot()
			.AutoWidth()
			[
				BoutonRole(Fenetre, RoleEnseignant, Enseignant)
			]
		];

		// The hint embeds an example address from `ExempleAdresseEcole`, formatted into each
		// language's sentence.
		const FString IndiceAdresse = TexteLangueFormat(TEXT("votre adresse scolaire (%s)"), TEXT("your school address (%s)"), TEXT("su dirección del centro (%s)"),
			TEXT("Ihre Hochschuladresse (%s)"), TEXT("学校のメールアドレス（%s）"), TEXT("学校邮箱（%s）"), TEXT("학교 이메일 주소(%s)"), *ExempleAdresseEcole());
		// The address and class-code boxes are stored on the window. `DemanderScolaire` reads both
		// when "Send the code" is clicked.
		Contenu->AddSlot()
		.AutoHeight()
		.Padding(0.0f, 0.0f, 0.0f, 6.0f)
		[
			LigneSaisie({
				{SAssignNew(Fenetre.ChampAdresseEcole, SEditableTextBox).HintText(FText::FromString(IndiceAdresse)), 0.55f},
				// Fixed at build: choosing a role rebuilds the page.
				{SAssignNew(Fenetre.ChampCodeClasse, SEditableTextBox)
					.HintText(FText::FromString(IndiceCodeClasse))
					.IsEnabled(Fenetre.RoleScolaire == RoleEtudiant), 0.25f},
				{BoutonAction(EnvoyerCode, FOnClicked::CreateSP(&Fenetre, &SFarlumeFenetre::DemanderScolaire))}})
		];

		// The typed code is read by `ConfirmerScolaire`, which keeps only digits and limits their
		// number before sending.
		Contenu->AddSlot()
		.AutoHeight()
		.Padding(0.0f, 0.0f, 0.0f, 6.0f)
		[
			LigneSaisie({
				{SAssignNew(Fenetre.ChampCodeScolaire, SEditableTextBox).HintText(FText::FromString(IndiceCode)), 1.0f},
				{BoutonAction(Confirmer, FOnClicked::CreateSP(&Fenetre, &SFarlumeFenetre::ConfirmerScolaire), EStyleBouton::Principal)}})
		];

		// Shows the outcome of the last student action, taken from `ReponseActionScolaire` rather
		// than from the status reply.
		Contenu->AddSlot()
		.AutoHeight()
		.Padding(0.0f, 0.0f, 0.0f, 4.0f)
		[
			LigneResultat(Fenetre.ReponseActionScolaire, 9, CouleurVert)
		];

		bool bDemandeEcole = false;
		// The school request appears only when the last action's reply carries `demande_ecole` as
		// true. A null reply, a missing field or a false field hides it.
		if (Fenetre.ReponseActionScolaire.IsValid() && Fenetre.ReponseActionScolaire->TryGetBoolField(TEXT("demande_ecole"), bDemandeEcole) && bDemandeEcole)
		{
			AjouterDemandeEcole(Fenetre, Contenu);
		}

		Contenu->AddSlot()
		.AutoHeight()
		.Padding(0.0f, 4.0f, 0.0f, 0.0f)
		[
			BlocTexte(Regles, 9, CouleurSecondaire, false)
		];
		// clang-format on
	}

}

// Returns a null widget when disconnected or when no status reply has been received yet. This also
// satisfies `LireStatut`'s need for a valid reply.
TSharedRef<SWidget> ConstruireBlocScolaire(SFarlumeFenetre& Fenetre, bool bConnecte)
{
	// clang-format off
	if (!bConnecte || !Fenetre.ReponseScolaire.IsValid())
	{
		return SNullWidget::NullWidget;
	}
	const ReponsePont& Reponse = Fenetre.ReponseScolaire;
	const FStatutScolaire Statut = LireStatut(Reponse);

	const FString Titre = TexteLangue(
		TEXT("Tarif étudiant et enseignant"), TEXT("Student and teacher pricing"), TEXT("Tarifa para estudiantes y docentes"),
		TEXT("Preise für Studierende und Lehrkräfte"), TEXT("学生・教員向け料金"), TEXT("学生与教师价格"), TEXT("학생 및 교사 요금"));
	// Active takes precedence over verified. For example, `actif` false with `verifie` true gives
	// orange; neither flag gives the secondary colour.
	const FLinearColor CouleurStatut = Statut.bActif ? CouleurVert : (Statut.bVerifie ? CouleurOrange : CouleurSecondaire);

	const TSharedRef<SVerticalBox> Contenu = SNew(SVerticalBox)
		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(0.0f, 0.0f, 0.0f, 6.0f)
		[
			TitreCarte(Titre)
		]
		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(0.0f, 0.0f, 0.0f, 4.0f)
		[
			BlocTexte(TexteChamp(Reponse, TEXT("texte"), FString()), 10, CouleurStatut, false)
		];

	// The cap text appears only while the status is active.
	if (Statut.bActif)
	{
		Contenu->AddSlot()
		.AutoHeight()
		.Padding(0.0f, 0.0f, 0.0f, 8.0f)
		[
			BlocTexte(TexteChamp(Reponse, TEXT("texte_plafond"), FString()), 9, CouleurSecondaire, false)
		];
	}

	// Renewal is offered only for a verified status that the reply marks as due.
	if (Statut.bVerifie && Statut.bARenouveler)
	{
		Contenu->AddSlot()
		.AutoHeight()
		.Padding(0.0f, 4.0f, 0.0f, 8.0f)
		[
			BlocRenouvellement(Fenetre, Statut)
		];
	}

	if (!Statut.bEnvoiPossible)
	{
		Contenu->AddSlot()
		.AutoHeight()
		[
			BlocTexte(TexteLangue(
				TEXT("Bientôt disponible : la vérification de l'adresse de votre établissement ouvrira sous peu."),
				TEXT("Coming soon: verification of your school address will open shortly."),
				TEXT("Próximamente: la verificación de la dirección de su centro se abrirá en breve."),
				TEXT("Demnächst: Die Prüfung Ihrer Hochschuladresse wird in Kürze freigeschaltet."),
				TEXT("近日公開：学校のアドレスの確認はまもなく開始します。"),
				TEXT("即将推出：学校邮箱验证即将开放。"),
				TEXT("준비 중: 학교 이메일 주소 인증이 곧 시작됩니다.")), 10, CouleurSecondaire, false)
		];
		// Returning here skips the form, the school request and the classes card, even for an
		// active teacher.
		return Carte(Contenu, CouleurCadre);
	}

	AjouterFormulaireScolaire(Fenetre, Contenu);

	// All three conditions must hold. For example, an approved "Enseignant" whose status is not
	// active gets no classes card.
	if (Statut.Role.Equals(TEXT("enseignant"), ESearchCase::IgnoreCase) && Statut.bApprouve && Statut.bActif)
	{
		Contenu->AddSlot()
		.AutoHeight()
		.Padding(0.0f, 10.0f, 0.0f, 0.0f)
		[
			ConstruireCarteClasses(Fenetre)
		];
	}

	return Carte(Contenu, CouleurCadre);
	// clang-format on
}

// Bound live to each radio, so the radio matching `RoleScolaire` shows as ticked.
ECheckBoxState SFarlumeFenetre::RoleScolaireCoche(uint8 Role) const
{
	return RoleScolaire == Role ? ECheckBoxState::Checked : ECheckBoxState::Unchecked;
}

void SFarlumeFenetre::ChoisirRoleScolaire(ECheckBoxState Etat, uint8 Role)
{
	// Whatever the radio's new state: the role it stands for is chosen, so the ticked one stays ticked.
	RoleScolaire = Role;
	// The rebuild is needed because the class-code box's enabled state is fixed when the form is
	// built.
	ReconstruireOngletCompte();
}

// The action runs before the status is re-read, so the rebuilt card shows the state that follows
// the action. The header is refreshed before the tab is rebuilt.
void SFarlumeFenetre::ActionScolaire(const FString& Appel)
{
	ReponseActionScolaire = AppelPython(Appel);
	ReponseScolaire = AppelPython(TEXT("scolaire()"));
	RafraichirEntete();
	ReconstruireOngletCompte();
}

FReply SFarlumeFenetre::RenouvelerScolaire()
{
	// Unlike the other actions, a renewal request changes nothing the header shows.
	ReponseActionScolaire = AppelPython(TEXT("renouveler_scolaire()"));
	// The status is re-read after the request, so the renewal block can switch to its "code sent"
	// text when the reply marks a renewal as in progress.
	ReponseScolaire = AppelPython(TEXT("scolaire()"));
	ReconstruireOngletCompte();
	return FReply::Handled();
}

FReply SFarlumeFenetre::DemanderScolaire()
{
	// A teacher sends no class code, whatever the box holds.
	const bool bEnseignant = RoleScolaire == RoleEnseignant;
	// A teacher's request always carries `EncoderArgument` of an empty string. A student's request
	// carries the class-code box's content through `ArgumentSaisi`.
	const FString CodeClasse = bEnseignant ? EncoderArgument(FString()) : ArgumentSaisi(ChampCodeClasse);
	ActionScolaire(FString::Printf(TEXT("demander_scolaire('%s', '%s', '%s')"),
		*ArgumentSaisi(ChampAdresseEcole), bEnseignant ? TEXT("enseignant") : TEXT("etudiant"), *CodeClasse));
	return FReply::Handled();
}

FReply SFarlumeFenetre::ConfirmerScolaire()
{
	// A box not yet built gives an empty string. The text is passed through `FiltrerChiffres` with
	// `LongueurCodeConfirmation` before being quoted into the call.
	const FString Saisi = ChampCodeScolaire.IsValid() ? ChampCodeScolaire->GetText().ToString() : FString();
	ActionScolaire(FString::Printf(TEXT("confirmer_scolaire('%s')"), *FiltrerChiffres(Saisi, FString(), LongueurCodeConfirmation)));
	return FReply::Handled();
}

FReply SFarlumeFenetre::DemanderEcole()
{
	// Both boxes go through `ArgumentSaisi`. The shared `ActionScolaire` then refreshes the
	// status, so the request row can disappear if the reply no longer asks for it.
	ActionScolaire(FString::Printf(TEXT("demander_ecole('%s', '%s')"), *ArgumentSaisi(ChampNomEcole), *ArgumentSaisi(ChampSiteEcole)));
	return FReply::Handled();
}

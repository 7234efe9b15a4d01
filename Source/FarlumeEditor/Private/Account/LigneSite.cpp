/*
 * Builds the line under the sign-in card: a sentence that fills the width, then a site button
 * labelled with DomaineSite and a Discord button, each with a tooltip. The sentence depends on the
 * sign-in state. Signed in, it lists what the site offers; signed out, it points to early access.
 * A click on the site button passes that same sign-in state to OuvrirSiteWeb, which picks the
 * address from it.
 */
#include "Account/BlocsCompte.h"

#include "Account/AdressesService.h"
#include "Core/KitCartes.h"
#include "Core/KitWidgets.h"
#include "Core/Langue.h"
#include "Core/Palette.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/Text/STextBlock.h"
#include "Window/SFarlumeFenetre.h"

namespace
{
	// Sets the tooltip on a button that is already built and returns that same button as a plain
	// widget, so it can go straight into a slot.
	TSharedRef<SWidget> AvecBulle(const TSharedRef<SButton>& Bouton, const FString& Bulle)
	{
		Bouton->SetToolTipText(FText::FromString(Bulle));
		return Bouton;
	}
}

TSharedRef<SWidget> ConstruireLigneSite(SFarlumeFenetre& Fenetre, bool bConnecte)
{
	// clang-format off
	const FString Phrase = bConnecte
		? TexteLangue(
			TEXT("Site public de Farlume : tarifs, FAQ, confidentialité."),
			TEXT("Farlume public website: pricing, FAQ, privacy."),
			TEXT("Sitio web público de Farlume: precios, preguntas frecuentes, privacidad."),
			TEXT("Öffentliche Farlume-Website: Preise, FAQ, Datenschutz."),
			TEXT("Farlume 公式サイト：料金、FAQ、プライバシー。"),
			TEXT("Farlume 官网：价格、常见问题、隐私。"),
			TEXT("Farlume 공개 웹사이트: 요금, FAQ, 개인정보 보호."))
		: TexteLangue(
			TEXT("Pas encore de clé de compte ? Inscrivez-vous à l'accès anticipé sur le site."),
			TEXT("No account key yet? Sign up for early access on the website."),
			TEXT("¿Aún no tiene clave de cuenta? Regístrese en el sitio web para el acceso anticipado."),
			TEXT("Noch kein Kontoschlüssel? Melden Sie sich auf der Website für den frühen Zugang an."),
			TEXT("アカウントキーをお持ちでない場合は、ウェブサイトで先行アクセスにお申し込みください。"),
			TEXT("还没有账户密钥？请在网站上申请抢先体验。"),
			TEXT("아직 계정 키가 없습니까? 웹사이트에서 얼리 액세스를 신청하세요."));
	const FString BulleSite = TexteLangue(
		TEXT("Ouvrir le site dans votre navigateur"), TEXT("Open the website in your browser"), TEXT("Abrir el sitio web en el navegador"),
		TEXT("Website im Browser öffnen"), TEXT("ブラウザーでウェブサイトを開く"), TEXT("在浏览器中打开网站"), TEXT("브라우저에서 웹사이트 열기"));
	const FString BulleCommunaute = TexteLangue(
		TEXT("Communauté Discord : l'aide de l'équipe et des autres utilisateurs"),
		TEXT("Discord community: help from the team and other users"),
		TEXT("Comunidad de Discord: ayuda del equipo y de otros usuarios"),
		TEXT("Discord-Community: Hilfe vom Team und von anderen Nutzern"),
		TEXT("Discord コミュニティ：チームや他のユーザーに質問できます"),
		TEXT("Discord 社区：获得团队和其他用户的帮助"),
		TEXT("Discord 커뮤니티: 팀과 다른 사용자의 도움"));

	return SNew(SHorizontalBox)
		+ SHorizontalBox::Slot().FillWidth(1.0f).VAlign(VAlign_Center)
		[
			BlocTexte(Phrase, 9, CouleurSecondaire, false)
		]
		+ SHorizontalBox::Slot().AutoWidth().Padding(FMargin(10.0f, 0.0f, 0.0f, 0.0f))
		[
			AvecBulle(BoutonAction(DomaineSite, FOnClicked::CreateSP(&Fenetre, &SFarlumeFenetre::OuvrirSiteWeb, bConnecte)), BulleSite)
		]
		+ SHorizontalBox::Slot().AutoWidth().Padding(FMargin(8.0f, 0.0f, 0.0f, 0.0f))
		[
			AvecBulle(BoutonAction(TEXT("Discord"), FOnClicked::CreateSP(&Fenetre, &SFarlumeFenetre::OuvrirCommunaute)), BulleCommunaute)
		];
	// clang-format on
}

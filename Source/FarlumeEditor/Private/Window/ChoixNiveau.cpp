#include "Window/ChoixNiveau.h"

#include "Core/KitWidgets.h"
#include "Core/Langue.h"
#include "Core/Palette.h"
#include "Core/PontPython.h"
#include "Styling/AppStyle.h"
#include "Widgets/Input/SCheckBox.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/Layout/SWrapBox.h"
#include "Widgets/Text/STextBlock.h"
#include "Window/SFarlumeFenetre.h"

namespace
{
	struct FNiveauRendu
	{
		const TCHAR* Cle;
		FString Libelle;
		FString InfoBulle;
		FLinearColor Couleur;
	};

	// The three levels in display order, their texts in the interface language.
	TArray<FNiveauRendu> NiveauxRendu()
	{
		return {
			{
				TEXT("normal"),
				TexteLangue(
					TEXT("Normal"), TEXT("Normal"), TEXT("Normal"), TEXT("Normal"),
					TEXT("通常"), TEXT("普通"), TEXT("일반")),
				TexteLangue(
					TEXT("Un nombre raisonnable de machines, prix de base"),
					TEXT("A reasonable number of machines, base price"),
					TEXT("Un número razonable de máquinas, precio base"),
					TEXT("Eine angemessene Zahl von Maschinen, Grundpreis"),
					TEXT("適度な台数のマシン、基本料金"),
					TEXT("适量机器，基础价格"),
					TEXT("적정 수의 머신, 기본 요금")),
				CouleurTexte,
			},
			{
				TEXT("rush"),
				TexteLangue(
					TEXT("RUSH +35 %"), TEXT("RUSH +35%"), TEXT("RUSH +35 %"), TEXT("RUSH +35 %"),
					TEXT("ラッシュ +35%"), TEXT("加急 +35%"), TEXT("러시 +35%")),
				TexteLangue(
					TEXT("Autant de machines en parallèle que possible pour finir au plus vite — prime de 35 %"),
					TEXT("As many machines in parallel as possible to finish fastest — 35% premium"),
					TEXT("Tantas máquinas en paralelo como sea posible para terminar cuanto antes — recargo del 35 %"),
					TEXT("So viele Maschinen parallel wie möglich, um am schnellsten fertig zu sein — 35 % Aufschlag"),
					TEXT("できるだけ多くのマシンを並列で使い、最速で仕上げます — 35% の割増"),
					TEXT("尽可能多的机器并行，以最快速度完成 — 加价 35%"),
					TEXT("가능한 한 많은 머신을 병렬로 돌려 가장 빨리 끝냅니다 — 35% 할증")),
				CouleurOrange,
			},
			{
				TEXT("extra"),
				TexteLangue(
					TEXT("EXTRA RUSH +50 % (min. 3 $) — garanti"),
					TEXT("EXTRA RUSH +50% (min. US$3) — guaranteed"),
					TEXT("EXTRA RUSH +50 % (mín. 3 US$) — garantizado"),
					TEXT("EXTRA RUSH +50 % (min. 3 US$) — garantiert"),
					TEXT("特急 +50%（最低 3 米ドル）— 保証"),
					TEXT("特急 +50%（最低 3 美元）— 保证"),
					TEXT("익스트라 러시 +50%(최소 3달러) — 보장")),
				TexteLangue(
					TEXT("Vos machines passent avant tous les autres rendus, démarrent dès que vous acceptez (pendant l'envoi) avec des machines de réserve, et le délai de livraison est garanti : sinon la prime est remboursée automatiquement. Prime d'au moins 3 $."),
					TEXT("Your machines go ahead of all other renders, start as soon as you accept (during the upload) with spare machines, and the delivery time is guaranteed: otherwise the premium is refunded automatically. Premium of at least US$3."),
					TEXT("Sus máquinas pasan por delante de todos los demás renders, arrancan en cuanto acepta (durante la subida) con máquinas de reserva, y el plazo de entrega está garantizado: si no, el recargo se reembolsa automáticamente. Recargo mínimo de 3 US$."),
					TEXT("Ihre Maschinen haben Vorrang vor allen anderen Renderings, starten sofort nach Ihrer Annahme (noch während des Hochladens) mit Reservemaschinen, und die Lieferzeit ist garantiert: Andernfalls wird der Aufschlag automatisch erstattet. Aufschlag mindestens 3 US$."),
					TEXT("この注文のマシンは他のすべてのレンダリングより優先され、承認後すぐに（アップロード中から）予備のマシンで開始し、納期が保証されます。守れなかった場合は割増分を自動で返金します。割増は最低 3 米ドルです。"),
					TEXT("您的机器优先于其他所有渲染，确认后立即（上传期间）使用备用机器开始，并保证交付时间：否则加价部分自动退还。加价至少 3 美元。"),
					TEXT("이 주문의 머신이 다른 모든 렌더링보다 먼저 처리되고, 승인 즉시(업로드 중에도) 예비 머신으로 시작하며 납기가 보장됩니다. 지키지 못하면 할증 금액이 자동으로 환불됩니다. 할증은 최소 3달러입니다.")),
				CouleurRouge,
			},
		};
	}

	const FCheckBoxStyle& StyleRadio()
	{
		static const FName NomStyle(TEXT("RadioButton"));
		return FAppStyle::Get().HasWidgetStyle<FCheckBoxStyle>(NomStyle)
			? FAppStyle::Get().GetWidgetStyle<FCheckBoxStyle>(NomStyle)
			: FAppStyle::Get().GetWidgetStyle<FCheckBoxStyle>(TEXT("Checkbox"));
	}

	// One level's radio box: ticked when it is the level to show (ignoring case), fixed at build.
	TSharedRef<SWidget> CaseNiveau(SFarlumeFenetre& Fenetre, bool bPageDevis, const FNiveauRendu& Niveau, const FString& NiveauCoche)
	{
		const bool bCoche = NiveauCoche.Equals(Niveau.Cle, ESearchCase::IgnoreCase);
		// clang-format off
		return SNew(SCheckBox)
			.Style(&StyleRadio())
			.IsChecked(bCoche ? ECheckBoxState::Checked : ECheckBoxState::Unchecked)
			.ToolTipText(FText::FromString(Niveau.InfoBulle))
			.OnCheckStateChanged(FOnCheckStateChanged::CreateSP(&Fenetre, &SFarlumeFenetre::ChoisirNiveau, bPageDevis, FString(Niveau.Cle)))
			[
				BlocTexte(Niveau.Libelle, 10, Niveau.Couleur, true)
			];
		// clang-format on
	}
}

TSharedRef<SWidget> ConstruireChoixNiveau(SFarlumeFenetre& Fenetre, bool bPageDevis, const FString& NiveauACocher)
{
	// Asked at every build, also when the quote's own level is ticked, so that every build of
	// the pages costs the same one call.
	const FString NiveauCourant = TexteChamp(AppelPython(TEXT("niveau()")), TEXT("niveau"), TEXT("normal"));
	const FString& NiveauCoche = NiveauACocher.IsEmpty() ? NiveauCourant : NiveauACocher;

	// clang-format off
	// The choices flow as a row that wraps at the width the page gives it, its lines kept at the
	// right: in a narrow window a long label takes a second line instead of running past the edge.
	const TSharedRef<SWrapBox> Choix = SNew(SWrapBox)
		.UseAllottedSize(true)
		.HAlign(HAlign_Right)
		.InnerSlotPadding(FVector2D(0.0f, 4.0f));
	for (const FNiveauRendu& Niveau : NiveauxRendu())
	{
		Choix->AddSlot().Padding(FMargin(0.0f, 0.0f, 12.0f, 0.0f))
		[
			CaseNiveau(Fenetre, bPageDevis, Niveau, NiveauCoche)
		];
	}
	return Choix;
	// clang-format on
}

void SFarlumeFenetre::ChoisirNiveau(ECheckBoxState NouvelEtat, bool bPageDevis, FString Cle)
{
	// The new state is not used: the back end keeps the level, and the rebuilt chooser shows it.
	AppelPython(FString::Printf(TEXT("choisir_niveau('%s')"), *Cle));

	if (bPageDevis)
	{
		ReponseDevis = AppelPython(TEXT("estimer()"));
		DevisAccepte = false;
		OptionNuit = false;
		BoiteDevis->SetContent(ConstruireOngletDevis());
	}
	else
	{
		BoitePreparer->SetContent(ConstruireOngletPreparer());
	}
}

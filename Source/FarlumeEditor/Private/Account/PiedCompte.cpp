/*
 * Builds the account page's footer: one fixed pricing notice, picked in the interface language
 * when the widget is built, so a later language change shows only once the footer is built again.
 */
#include "Account/BlocsCompte.h"

#include "Core/KitWidgets.h"
#include "Core/Langue.h"
#include "Core/Palette.h"
#include "Widgets/Text/STextBlock.h"

TSharedRef<SWidget> ConstruirePiedCompte()
{
	const FString Pied = TexteLangue(
		TEXT("Prix toujours fixés avant le lancement. Aucun lancement payant automatique. 1 crédit = 1 $ US."),
		TEXT("Prices always fixed before launch. No automatic paid launch. 1 credit = US$1."),
		TEXT("Precios siempre fijados antes del lanzamiento. Ningún lanzamiento de pago automático. 1 crédito = 1 US$."),
		TEXT("Preise stehen immer vor dem Start fest. Kein automatischer kostenpflichtiger Start. 1 Credit = 1 US$."),
		TEXT("価格は必ず開始前に確定。自動で有料実行はしません。1 クレジット = 1 米ドル。"),
		TEXT("价格始终在开始前确定。绝不自动发起付费任务。1 点 = 1 美元。"),
		TEXT("가격은 항상 시작 전에 확정됩니다. 자동 유료 실행은 없습니다. 1크레딧 = 1달러."));
	// 9 points, regular and wrapping, in the secondary grey, so it reads as a note under the
	// page's main text.
	return BlocTexte(Pied, 9, CouleurSecondaire, false);
}

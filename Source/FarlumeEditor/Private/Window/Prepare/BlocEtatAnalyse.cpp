/*
 * Builds the two parts of the analysis column that replace or follow the figures: the block shown
 * when no successful analysis is kept, and the orange line shown when an analysis ran while the
 * Farlume server could not be reached. Both read only the analysis reply they are given.
 */
#include "Window/Prepare/BlocsPreparer.h"

#include "Core/KitWidgets.h"
#include "Core/Langue.h"
#include "Core/Palette.h"
#include "Core/PontPython.h"
#include "Dom/JsonObject.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/SNullWidget.h"
#include "Widgets/Text/STextBlock.h"

TSharedRef<SWidget> ConstruireSansAnalyse(const ReponsePont& Analyse)
{
	// The analysis column calls this builder only when no successful analysis is kept, so any
	// reply that reaches it is a failed one and is shown as an error card.
	if (Analyse.IsValid())
	{
		return CarteErreur(Analyse);
	}

	const FString Invitation = TexteLangue(
		TEXT("Cochez le rendu à faire, puis « Analyser » : nous vérifions que votre projet est prêt pour le cloud."),
		TEXT("Tick the render to do, then « Analyze »: we check that your project is ready for the cloud."),
		TEXT("Marque el render pendiente y haga clic en «Analizar»: comprobamos que su proyecto está listo para la nube."),
		TEXT("Wählen Sie das gewünschte Rendering aus und klicken Sie auf „Analysieren“: Wir prüfen, ob Ihr Projekt bereit für die Cloud ist."),
		TEXT("レンダリングにチェックを入れてから「分析」をクリックしてください。プロジェクトがクラウドで使える状態か確認します。"),
		TEXT("勾选要进行的渲染，然后点击“分析”：我们会检查您的项目是否已准备好上云。"),
		TEXT("진행할 렌더링을 선택한 다음 “분석”을 클릭하세요. 프로젝트가 클라우드에서 렌더링할 준비가 되었는지 확인합니다."));
	// With no reply kept at all, this shows the prompt to tick a render and click Analyze.
	return BlocTexte(Invitation, 10, CouleurSecondaire, false);
}

TSharedRef<SWidget> ConstruireLigneHorsLigne(const ReponsePont& Analyse)
{
	// clang-format off
	FString HorsLigne;
	// The line appears only when the reply holds a string "hors_ligne" field; that text is
	// appended after the fixed warning.
	if (!Analyse.IsValid() || !Analyse->TryGetStringField(TEXT("hors_ligne"), HorsLigne))
	{
		return SNullWidget::NullWidget;
	}

	const FString Texte = TexteLangueFormat(
		TEXT("Serveur Farlume injoignable : compatibilité et cache à confirmer. %s"),
		TEXT("Farlume server unreachable: compatibility and cache to be confirmed. %s"),
		TEXT("Servidor de Farlume inaccesible: compatibilidad y caché por confirmar. %s"),
		TEXT("Farlume-Server nicht erreichbar: Kompatibilität und Cache noch zu bestätigen. %s"),
		TEXT("Farlume サーバーに接続できません。互換性とキャッシュは未確認です。%s"),
		TEXT("无法连接 Farlume 服务器：兼容性和缓存有待确认。%s"),
		TEXT("Farlume 서버에 연결할 수 없습니다. 호환성과 캐시는 확인이 필요합니다. %s"),
		*HorsLigne);
	// 8 units above and below keep the orange line apart from the checks card and from the
	// faster-render box.
	return SNew(SBox)
		.Padding(FMargin(0.0f, 8.0f, 0.0f, 8.0f))
		[
			BlocTexte(Texte, 9, CouleurOrange, false)
		];
	// clang-format on
}

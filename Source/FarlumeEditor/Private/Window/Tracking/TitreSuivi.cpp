/*
 * Builds the page's heading row: the section title and the refresh note.
 */
#include "Window/Tracking/BlocsSuivi.h"

#include "Core/KitWidgets.h"
#include "Core/Langue.h"
#include "Core/Palette.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/Text/STextBlock.h"

// The title's fill slot takes all spare width, which pushes the note to the right edge. The period
// is only text here, not the timer that refreshes the page.
TSharedRef<SWidget> ConstruireTitreSuivi()
{
	// clang-format off
	return SNew(SHorizontalBox)
		+ SHorizontalBox::Slot()
		.FillWidth(1.0f)
		[
			TitreSection(TexteLangue(
				TEXT("Rendu dans le cloud"), TEXT("Cloud render"), TEXT("Render en la nube"), TEXT("Cloud-Rendering"),
				TEXT("クラウドレンダリング"), TEXT("云端渲染"), TEXT("클라우드 렌더링")))
		]
		+ SHorizontalBox::Slot()
		.AutoWidth()
		[
			BlocTexte(
				TexteLangue(
					TEXT("Actualisé toutes les 10 s"), TEXT("Refreshed every 10 s"), TEXT("Actualizado cada 10 s"),
					TEXT("Alle 10 s aktualisiert"), TEXT("10 秒ごとに更新"), TEXT("每 10 秒刷新"), TEXT("10초마다 새로 고침")),
				9, CouleurSecondaire, false)
		];
	// clang-format on
}

/*
 * Builds the row that adds the sequence open in Sequencer to the render queue. A button wired to
 * the window's AjouterSequenceOuverte carries a tooltip, and beside it sits a green result line
 * made from the window's kept ReponseAjoutSequence.
 */
#include "Window/Prepare/BlocsPreparer.h"

#include "Core/KitCartes.h"
#include "Core/Langue.h"
#include "Core/Palette.h"
#include "Core/PontPython.h"
#include "Dom/JsonObject.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/Text/STextBlock.h"
#include "Window/SFarlumeFenetre.h"

TSharedRef<SWidget> ConstruireAjoutSequence(SFarlumeFenetre& Fenetre)
{
	// clang-format off
	const FString Libelle = TexteLangue(
		TEXT("Ajouter la séquence ouverte"), TEXT("Add the open sequence"), TEXT("Añadir la secuencia abierta"), TEXT("Geöffnete Sequenz hinzufügen"),
		TEXT("開いているシーケンスを追加"), TEXT("添加已打开的序列"), TEXT("열린 시퀀스 추가"));
	const FString InfoBulle = TexteLangue(
		TEXT("Ajoute la séquence ouverte dans Sequencer à la Movie Render Queue, sur la carte ouverte"),
		TEXT("Adds the sequence open in Sequencer to the Movie Render Queue, on the open map"),
		TEXT("Añade la secuencia abierta en Sequencer a la Movie Render Queue, en el mapa abierto"),
		TEXT("Fügt die im Sequencer geöffnete Sequenz auf der geöffneten Map der Movie Render Queue hinzu"),
		TEXT("Sequencer で開いているシーケンスを、開いているマップで Movie Render Queue に追加します"),
		TEXT("将 Sequencer 中打开的序列添加到 Movie Render Queue，使用当前打开的地图"),
		TEXT("Sequencer에서 열린 시퀀스를 열린 맵에서 Movie Render Queue에 추가합니다"));

	const TSharedRef<SButton> Bouton = BoutonAction(
		Libelle, FOnClicked::CreateSP(&Fenetre, &SFarlumeFenetre::AjouterSequenceOuverte), EStyleBouton::Defaut, FMargin(12.0f, 6.0f, 12.0f, 6.0f));
	// BoutonAction returns the finished button, so the tooltip is attached afterwards rather than
	// in its arguments.
	Bouton->SetToolTipText(FText::FromString(InfoBulle));

	// The result line takes all the width left after the button, with 10 units on each side, so a
	// long message wraps beside the button instead of pushing it.
	return SNew(SHorizontalBox)
		+ SHorizontalBox::Slot()
		.AutoWidth()
		[
			Bouton
		]
		+ SHorizontalBox::Slot()
		.FillWidth(1.0f)
		.VAlign(VAlign_Center)
		.Padding(FMargin(10.0f, 0.0f, 10.0f, 0.0f))
		[
			LigneResultat(Fenetre.ReponseAjoutSequence, 9, CouleurVert)
		];
	// clang-format on
}

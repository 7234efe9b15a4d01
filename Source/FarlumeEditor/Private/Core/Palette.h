/*
 * Holds the window's fixed colours as compile-time linear values: text greys, state colours and
 * dark backgrounds, which the widget helpers read directly.
 */
#pragma once

#include "CoreMinimal.h"

// The one palette of the window, in linear colour, shared by every page and language.
inline constexpr FLinearColor CouleurTexte(0.79f, 0.79f, 0.79f, 1.0f);
inline constexpr FLinearColor CouleurSecondaire(0.32f, 0.32f, 0.32f, 1.0f);
// The green, orange, red and blue that CouleurEtat gives to state words; orange also marks error
// cards and replies.
inline constexpr FLinearColor CouleurVert(0.20f, 0.72f, 0.33f, 1.0f);
inline constexpr FLinearColor CouleurOrange(0.96f, 0.52f, 0.09f, 1.0f);
inline constexpr FLinearColor CouleurRouge(0.94f, 0.20f, 0.20f, 1.0f);
inline constexpr FLinearColor CouleurBleu(0.21f, 0.43f, 1.0f, 1.0f);
inline constexpr FLinearColor CouleurBleuFonce(0.028f, 0.159f, 0.73f, 1.0f);
// CouleurFondCarte fills the inside of each card, and the slightly lighter CouleurCadre outlines
// the figure tiles.
inline constexpr FLinearColor CouleurFondCarte(0.013f, 0.013f, 0.013f, 1.0f);
inline constexpr FLinearColor CouleurCadre(0.027f, 0.027f, 0.027f, 1.0f);
inline constexpr FLinearColor CouleurFondFenetre(0.008f, 0.008f, 0.008f, 1.0f);
inline constexpr FLinearColor CouleurFondEntete(0.014f, 0.014f, 0.014f, 1.0f);
inline constexpr FLinearColor CouleurFondTitre(0.024f, 0.042f, 0.09f, 1.0f);
inline constexpr FLinearColor CouleurTitre(0.62f, 0.75f, 1.0f, 1.0f);

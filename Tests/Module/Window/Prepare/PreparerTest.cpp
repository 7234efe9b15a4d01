/*
 * Gives the page-0 tests three helpers: one reads a JSON text into a bridge reply, one finds the
 * widget of a given type beside a given text in a dumped tree, and one tells whether a labelled
 * widget is enabled.
 */
#include "PreparerTest.h"

#include "Framework/Application/SlateApplication.h"
#include "Serialization/JsonReader.h"
#include "Serialization/JsonSerializer.h"

namespace
{
	// Depth-first and in pre-order: it tests the node itself first, then each subtree in child
	// order, and returns the first match or null.
	const FWidgetDumpNode* PremierDuType(const FWidgetDumpNode& Racine, const FString& Type)
	{
		if (Racine.Type == Type)
		{
			return &Racine;
		}
		for (const FWidgetDumpNode& Enfant : Racine.Children)
		{
			if (const FWidgetDumpNode* Trouve = PremierDuType(Enfant, Type))
			{
				return Trouve;
			}
		}
		return nullptr;
	}
}

ReponsePont LireReponse(const FString& Json)
{
	TSharedPtr<FJsonObject> Objet;
	const TSharedRef<TJsonReader<>> Lecteur = TJsonReaderFactory<>::Create(Json);
	const bool bLu = FJsonSerializer::Deserialize(Lecteur, Objet);
	// A text that does not parse as a JSON object stops the run here instead of handing back an
	// empty reply.
	check(bLu && Objet.IsValid());
	return Objet;
}

const FWidgetDumpNode* TrouverVoisin(const FWidgetDumpNode& Racine, const FString& Type, const FString& Texte)
{
	// Children are searched first, so the innermost row holding the text wins over any row that
	// encloses it.
	for (const FWidgetDumpNode& Enfant : Racine.Children)
	{
		if (const FWidgetDumpNode* Interieur = TrouverVoisin(Enfant, Type, Texte))
		{
			return Interieur;
		}
	}
	for (int32 Index = 0; Index < Racine.Children.Num(); ++Index)
	{
		// A child "holds" the text when TrouverTexte finds it anywhere in that child's subtree.
		// The widget is then looked for in the other children, for example a check box next to its
		// label block.
		if (TrouverTexte(Racine.Children[Index], Texte) == nullptr)
		{
			continue;
		}
		for (int32 Autre = 0; Autre < Racine.Children.Num(); ++Autre)
		{
			if (Autre != Index)
			{
				if (const FWidgetDumpNode* Voisin = PremierDuType(Racine.Children[Autre], Type))
				{
					return Voisin;
				}
			}
		}
	}
	return nullptr;
}

bool EstActif(const FWidgetDumpNode& Racine, const FString& Type, const FString& Libelle)
{
	const FWidgetDumpNode* Noeud = TrouverParLibelle(Racine, Type, Libelle);
	// A missing widget counts as not enabled.
	return Noeud != nullptr && Noeud->bEnabled;
}

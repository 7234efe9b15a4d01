/*
 * Checks UFarlumeOutils::EtatEclairage, which reports the editor world's lighting-build state as a
 * one-line JSON object. Each case opens a world from a JSON description through FCarteOuverte,
 * which makes it the editor world for its lifetime. The output is compared byte for byte with
 * Ligne, which fixes key order and spacing. The cases cover which lights and meshes count as baked
 * or unbuilt, which levels and actors are walked, the output with no world, how the map name is
 * escaped, and the call from the editor's Python.
 */
#include "EnvironnementModule.h"

#include "Engine/World.h"
#include "FarlumeOutils.h"
#include "IPythonScriptPlugin.h"
#include "Serialization/JsonReader.h"
#include "Serialization/JsonSerializer.h"
#include "StandIn/Editor.h"
#include "StandIn/WorldDescription.h"

namespace
{
	// A world made from a description, as the editor's open map while it lives.
	class FCarteOuverte
	{
	public:
		// A failed load is recorded as a test failure with the loader's message. The object is
		// still built, with a null world, which the destructor tolerates.
		explicit FCarteOuverte(const FString& Description)
		{
			FString Erreur;
			Monde = FStandInWorldDescription::LoadWorld(Description, Erreur);
			EXPECT_NE(Monde, nullptr) << TCHAR_TO_UTF8(*Erreur);
			FStandInEditor::SetEditorWorld(Monde);
		}

		// The editor world is cleared before the world is destroyed, so between cases nothing is
		// left pointing at a destroyed world.
		~FCarteOuverte()
		{
			FStandInEditor::SetEditorWorld(nullptr);
			if (Monde)
			{
				Monde->DestroyWorld(false);
			}
		}

		UWorld* Monde = nullptr;
	};

	// Builds the expected output for a map. The name is inserted as is, so the caller must
	// pre-escape it for JSON. The counters follow in this order: carte, unbuilt objects, unbuilt
	// captures, baked lights, invalid lights, baked meshes, unbuilt meshes.
	FString Ligne(int32 Objets, int32 Captures, int32 Lumieres, int32 LumieresInvalides, int32 Maillages, int32 MaillagesNonConstruits, const TCHAR* Carte = TEXT("/Game/Maps/Atelier"))
	{
		return FString::Printf(
			TEXT("{\"carte\": \"%s\", \"objets_non_construits\": %d, \"captures_non_construites\": %d, \"lumieres_precalculees\": %d, \"lumieres_invalides\": %d, \"maillages_precalcules\": %d, \"maillages_non_construits\": %d}"),
			Carte, Objets, Captures, Lumieres, LumieresInvalides, Maillages, MaillagesNonConstruits);
	}

	// Parses the result and returns its carte field. If the text is not a JSON object it records a
	// failure, and the result is empty when the text cannot be parsed or the field is missing.
	FString CarteLue(const FString& Resultat)
	{
		TSharedPtr<FJsonObject> Objet;
		const TSharedRef<TJsonReader<TCHAR>> Lecteur = TJsonReaderFactory<TCHAR>::Create(Resultat);
		EXPECT_TRUE(FJsonSerializer::Deserialize(Lecteur, Objet) && Objet.IsValid()) << "not valid JSON: " << TCHAR_TO_UTF8(*Resultat);
		FString Carte;
		if (Objet.IsValid())
		{
			Objet->TryGetStringField(TEXT("carte"), Carte);
		}
		return Carte;
	}

	// One table row: a component list inserted into a single actor named A, plus the four
	// per-component counts expected.
	struct FCasEclairage
	{
		const TCHAR* Nom;
		const TCHAR* Composants;
		int32 Lumieres;
		int32 LumieresInvalides;
		int32 Maillages;
		int32 MaillagesNonConstruits;
	};

	using EtatEclairageTest = FarlumeModuleTest;

	TEST_F(EtatEclairageTest, CountsTheLightsAndStaticMeshesThatALightingBuildBakes)
	{
		// A light counts only when it is not movable, affects the world and is registered, and it
		// is invalid when it lacks build data. A static or instanced static mesh counts when it
		// has a mesh, is not movable, supports static lighting with valid settings and is
		// registered. It is unbuilt when its level-of-detail list is empty or its first entry
		// lacks build data; later entries don't matter. Skeletal meshes never count.
		const FCasEclairage Cas[] = {
			{TEXT("nothing baked"), TEXT(R"([{"type": "scene"}])"), 0, 0, 0, 0},
			{TEXT("stationary light built"), TEXT(R"([{"type": "point_light"}])"), 1, 0, 0, 0},
			{TEXT("static light without its data"), TEXT(R"([{"type": "spot_light", "mobility": "static", "build_data": false}])"), 1, 1, 0, 0},
			{TEXT("movable light"), TEXT(R"([{"type": "directional_light", "mobility": "movable", "build_data": false}])"), 0, 0, 0, 0},
			{TEXT("light not affecting the world"), TEXT(R"([{"type": "rect_light", "affects_world": false, "build_data": false}])"), 0, 0, 0, 0},
			{TEXT("light not registered"), TEXT(R"([{"type": "point_light", "registered": false, "build_data": false}])"), 0, 0, 0, 0},
			{TEXT("mesh built"), TEXT(R"([{"type": "static_mesh"}])"), 0, 0, 1, 0},
			{TEXT("mesh without a mesh"), TEXT(R"([{"type": "static_mesh", "mesh": null, "lods": []}])"), 0, 0, 0, 0},
			{TEXT("movable mesh"), TEXT(R"([{"type": "static_mesh", "mobility": "movable", "lods": []}])"), 0, 0, 0, 0},
			{TEXT("mesh kind without baked lighting"), TEXT(R"([{"type": "static_mesh", "supports_static_lighting": false, "lods": []}])"), 0, 0, 0, 0},
			{TEXT("mesh with invalid lightmap settings"), TEXT(R"([{"type": "static_mesh", "valid_lighting_settings": false, "lods": []}])"), 0, 0, 0, 0},
			{TEXT("mesh not registered"), TEXT(R"([{"type": "static_mesh", "registered": false, "lods": []}])"), 0, 0, 0, 0},
			{TEXT("empty level-of-detail data"), TEXT(R"([{"type": "static_mesh", "lods": []}])"), 0, 0, 1, 1},
			{TEXT("first level of detail unbuilt"), TEXT(R"([{"type": "static_mesh", "lods": [{"build_data": false}, {"build_data": true}]}])"), 0, 0, 1, 1},
			{TEXT("only a later level of detail unbuilt"), TEXT(R"([{"type": "static_mesh", "lods": [{"build_data": true}, {"build_data": false}]}])"), 0, 0, 1, 0},
			{TEXT("instanced static mesh"), TEXT(R"([{"type": "instanced_static_mesh", "lods": []}])"), 0, 0, 1, 1},
			{TEXT("skeletal mesh"), TEXT(R"([{"type": "skeletal_mesh"}])"), 0, 0, 0, 0},
			{TEXT("several in one actor"), TEXT(R"([{"type": "point_light"}, {"type": "static_mesh"}, {"type": "static_mesh", "lods": []}, {"type": "spot_light", "mobility": "static", "build_data": false}])"), 2, 1, 2, 1},
		};

		for (const FCasEclairage& Un : Cas)
		{
			// Each row gets a fresh world, destroyed at the end of the iteration. The description
			// sets no world counters, so the first two values are 0 and 0.
			const FCarteOuverte Carte(FString::Printf(TEXT(R"({"package": "/Game/Maps/Atelier", "actors": [{"name": "A", "components": %s}]})"), Un.Composants));
			EXPECT_TRUE(UFarlumeOutils::EtatEclairage().Equals(Ligne(0, 0, Un.Lumieres, Un.LumieresInvalides, Un.Maillages, Un.MaillagesNonConstruits), ESearchCase::CaseSensitive))
				<< TCHAR_TO_UTF8(Un.Nom) << ": " << TCHAR_TO_UTF8(*UFarlumeOutils::EtatEclairage());
		}
	}

	TEST_F(EtatEclairageTest, ReportsTheWorldsOwnCountersAndWalksOnlyTheActorsOfTheActiveLevels)
	{
		const FCarteOuverte Carte(TEXT(R"({
			"package": "/Game/Maps/Atelier",
			"unbuilt_objects": 7,
			"unbuilt_reflection_captures": 2,
			"actors": [
				{"name": "Lamp", "components": [{"type": "point_light", "build_data": false}]},
				{"name": "Going", "being_destroyed": true, "components": [{"type": "static_mesh", "lods": []}]}
			],
			"levels": [
				{"name": "Shown", "visible": true, "actors": [{"name": "Table", "components": [{"type": "static_mesh"}]}]},
				{"name": "Hidden", "visible": false, "actors": [{"name": "Chair", "components": [{"type": "static_mesh", "lods": []}]}]}
			]})"));

		// The 7 and 2 come straight from the world's counters. Only Lamp and Table are walked,
		// because Going is being destroyed and Chair is in a hidden level. That gives one light
		// that is also invalid, and one built mesh.
		EXPECT_TRUE(UFarlumeOutils::EtatEclairage().Equals(Ligne(7, 2, 1, 1, 1, 0), ESearchCase::CaseSensitive)) << TCHAR_TO_UTF8(*UFarlumeOutils::EtatEclairage());
		// The counter is only read, never recomputed or reset.
		EXPECT_EQ(Carte.Monde->NumLightingUnbuiltObjects, 7) << "the walk changes nothing";
	}

	TEST_F(EtatEclairageTest, WithoutAnEditorOrAnEditorWorldTheMapIsEmpty)
	{
		FStandInEditor::SetEditorWorld(nullptr);
		// With no map to report, only the carte key appears, with an empty name.
		EXPECT_TRUE(UFarlumeOutils::EtatEclairage().Equals(TEXT("{\"carte\": \"\"}"), ESearchCase::CaseSensitive));

		FStandInEditor::Stop();
		EXPECT_TRUE(UFarlumeOutils::EtatEclairage().Equals(TEXT("{\"carte\": \"\"}"), ESearchCase::CaseSensitive));
		// Restarted so the tests after this one still have an editor.
		FStandInEditor::Start();
	}

	TEST_F(EtatEclairageTest, AnyMapNameGivesOneLineOfValidJsonWithTheSameNameOnceParsed)
	{
		// clang-format off
		const TCHAR* const Noms[] = {
			TEXT("/Game/Maps/L'atelier"),
			TEXT("/Game/Maps/Le \"grand\" hall"),
			TEXT("/Game/Maps/C:\\Temp\\Carte"),
			TEXT("/Game/Maps/Tab\there"),
			TEXT("/Game/Maps/Two\nlines\r"),
			TEXT("/Game/Maps/Bell\x07" "and\x1f"),
			TEXT("/Game/Maps/Été_東京"),
		};
		for (const TCHAR* Nom : Noms)
		{
			// Backslashes are escaped first, so the backslashes added by the later replacements
			// are not doubled. The result is a JSON string that the loader reads back as the
			// original name.
			FString Description = FString::Printf(TEXT(R"({"package": "%s"})"), *FString(Nom)
				.Replace(TEXT("\\"), TEXT("\\\\"), ESearchCase::CaseSensitive)
				.Replace(TEXT("\""), TEXT("\\\""), ESearchCase::CaseSensitive)
				.Replace(TEXT("\n"), TEXT("\\n"), ESearchCase::CaseSensitive)
				.Replace(TEXT("\r"), TEXT("\\r"), ESearchCase::CaseSensitive)
				.Replace(TEXT("\t"), TEXT("\\t"), ESearchCase::CaseSensitive)
				.Replace(TEXT("\x07"), TEXT("\\u0007"), ESearchCase::CaseSensitive)
				.Replace(TEXT("\x1f"), TEXT("\\u001f"), ESearchCase::CaseSensitive));
			const FCarteOuverte Carte(Description);
			const FString Resultat = UFarlumeOutils::EtatEclairage();
			// Whatever control characters or non-ASCII letters the name holds, the output must
			// stay on one line and parse back to exactly that name.
			EXPECT_FALSE(Resultat.Contains(TEXT("\n")) || Resultat.Contains(TEXT("\r"))) << "one line";
			EXPECT_TRUE(CarteLue(Resultat).Equals(Nom, ESearchCase::CaseSensitive)) << TCHAR_TO_UTF8(*Resultat);
		}

		// The apostrophe stays as it is; the rest of the line is exactly the usual one.
		const FCarteOuverte Carte(TEXT(R"({"package": "/Game/Maps/L'atelier \"B\""})"));
		// In the expected line the quotes appear as \" while the apostrophe is left bare, since
		// JSON does not require escaping it.
		EXPECT_TRUE(UFarlumeOutils::EtatEclairage().Equals(Ligne(0, 0, 0, 0, 0, 0, TEXT("/Game/Maps/L'atelier \\\"B\\\"")), ESearchCase::CaseSensitive))
			<< TCHAR_TO_UTF8(*UFarlumeOutils::EtatEclairage());
		// clang-format on
	}

	TEST_F(EtatEclairageTest, TheEditorsPythonCallsItAsAStaticFunctionOfTheClass)
	{
		const FCarteOuverte Carte(TEXT(R"({"package": "/Game/Maps/Atelier", "unbuilt_objects": 3, "actors": [{"name": "A", "components": [{"type": "static_mesh", "lods": []}]}]})"));

		FPythonCommandEx Python;
		Python.ExecutionMode = EPythonCommandExecutionMode::EvaluateStatement;
		// EvaluateStatement returns the repr of the expression, so the list prints with
		// single-quoted strings and plain integers.
		Python.Command = TEXT("[__import__('json').loads(__import__('unreal').FarlumeOutils.etat_eclairage())[k] for k in ('carte', 'objets_non_construits', 'maillages_non_construits')]");
		ASSERT_TRUE(IPythonScriptPlugin::Get()->ExecPythonCommandEx(Python)) << TCHAR_TO_UTF8(*Python.CommandResult);
		// The 3 is the world's own counter, and the 1 is the single mesh with an empty
		// level-of-detail list.
		EXPECT_TRUE(Python.CommandResult.Equals(TEXT("['/Game/Maps/Atelier', 3, 1]"), ESearchCase::CaseSensitive)) << TCHAR_TO_UTF8(*Python.CommandResult);
	}
}

#pragma once

#include "Engine/EngineTypes.h"
#include "UObject/Object.h"

class UWorld;

// One world the engine holds, with its kind.
struct FWorldContext
{
	TEnumAsByte<EWorldType::Type> WorldType = EWorldType::None;

	UWorld* World() const { return ThisCurrentWorld; }
	void SetCurrentWorld(UWorld* World) { ThisCurrentWorld = World; }

private:
	UWorld* ThisCurrentWorld = nullptr;
};

// The editor engine object: the editor's world and its sounds.
class UEditorEngine : public UObject
{
public:
	// The context of the world being edited (not a play-in-editor world).
	FWorldContext& GetEditorWorldContext(bool bEnsureIsGWorld = false) { return EditorWorldContext; }
	// Plays an editor sound asset by its object path; the stand-in hands it to the host.
	void PlayEditorSound(const FString& SoundAssetName) const;

private:
	FWorldContext EditorWorldContext;
};

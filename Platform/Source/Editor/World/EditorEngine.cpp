#include "Editor.h"

#include "Engine/World.h"
#include "StandIn/Editor.h"
#include "StandIn/HostEffects.h"

UEditorEngine* GEditor = nullptr;

void UEditorEngine::PlayEditorSound(const FString& SoundAssetName) const
{
	if (IStandInHostEffects* Effects = FStandInHostEffects::Get())
	{
		Effects->PlaySound(SoundAssetName);
	}
}

void FStandInEditor::Start()
{
	if (GEditor == nullptr)
	{
		GEditor = NewObject<UEditorEngine>(nullptr, TEXT("EditorEngine"));
		GEditor->GetEditorWorldContext().WorldType = EWorldType::Editor;
	}
}

void FStandInEditor::Stop()
{
	// The engine object stays in the transient package; only the global forgets it.
	GEditor = nullptr;
}

void FStandInEditor::SetEditorWorld(UWorld* World)
{
	// SetEditorWorld requires Start first, whereas GetEditorWorld yields null before Start.
	check(GEditor != nullptr);
	GEditor->GetEditorWorldContext().SetCurrentWorld(World);
}

UWorld* FStandInEditor::GetEditorWorld()
{
	return GEditor ? GEditor->GetEditorWorldContext().World() : nullptr;
}

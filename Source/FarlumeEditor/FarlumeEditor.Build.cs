using UnrealBuildTool;

public class FarlumeEditor : ModuleRules
{
	public FarlumeEditor(ReadOnlyTargetRules Target) : base(Target)
	{
		PCHUsage = PCHUsageMode.UseExplicitOrSharedPCHs;

		PublicDependencyModuleNames.AddRange(new string[]
		{
			"Core",
			"CoreUObject",
			"Engine",
		});

		PrivateDependencyModuleNames.AddRange(new string[]
		{
			"UnrealEd",
			"ApplicationCore",
			"Slate",
			"SlateCore",
			"InputCore",
			"ToolMenus",
			"WorkspaceMenuStructure",
			"Json",
			"PythonScriptPlugin",
			"DesktopPlatform",
			"ImageCore",
			"ImageWrapper",
		});
	}
}

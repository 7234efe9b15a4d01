using UnrealBuildTool;

public class ModuleFautif : ModuleRules
{
	public ModuleFautif(ReadOnlyTargetRules Target) : base(Target)
	{
		PublicDependencyModuleNames.AddRange(new string[] { "Core" });
		PrivateDependencyModuleNames.AddRange(new string[] { "SlateCore" });
	}
}

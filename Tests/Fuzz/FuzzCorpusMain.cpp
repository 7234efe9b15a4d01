// Runs a fuzz target's LLVMFuzzerTestOneInput over every file of the folders (or the files)
// given, so that its corpus is checked in the ordinary test run where libFuzzer is not built.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size);

int main(int ArgumentCount, char** Arguments)
{
	std::vector<std::filesystem::path> Inputs;
	for (int Index = 1; Index < ArgumentCount; ++Index)
	{
		const std::filesystem::path Path(Arguments[Index]);
		if (std::filesystem::is_directory(Path))
		{
			for (const std::filesystem::directory_entry& Entry : std::filesystem::directory_iterator(Path))
			{
				if (Entry.is_regular_file())
				{
					Inputs.push_back(Entry.path());
				}
			}
		}
		else
		{
			Inputs.push_back(Path);
		}
	}
	std::sort(Inputs.begin(), Inputs.end());
	if (Inputs.empty())
	{
		std::fprintf(stderr, "no input files\n");
		return 1;
	}
	for (const std::filesystem::path& Input : Inputs)
	{
		std::ifstream File(Input, std::ios::binary);
		if (!File)
		{
			std::fprintf(stderr, "cannot read %s\n", Input.c_str());
			return 1;
		}
		const std::vector<uint8_t> Bytes((std::istreambuf_iterator<char>(File)), std::istreambuf_iterator<char>());
		const uint8_t NoByte = 0;
		std::printf("%s\n", Input.filename().c_str());
		LLVMFuzzerTestOneInput(Bytes.empty() ? &NoByte : Bytes.data(), Bytes.size());
	}
	std::printf("%zu inputs ran\n", Inputs.size());
	return 0;
}

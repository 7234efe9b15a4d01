#include "UObject/NameTypes.h"

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

// One spelling of a name. Spellings that differ only in letter case share the entry of the
// first one seen (Comparison), which is what equality compares.
struct FNameEntry
{
	FString Text;
	uint32 Hash = 0;
	const FNameEntry* Comparison = nullptr;
};

namespace
{
	std::wstring FoldedText(std::wstring_view Text)
	{
		std::wstring Folded(Text);
		for (TCHAR& Character : Folded)
		{
			Character = FChar::ToLower(Character);
		}
		return Folded;
	}

	class FNameTable
	{
	public:
		static FNameTable& Get()
		{
			// Never destroyed: names made by static objects stay valid until the program ends.
			static FNameTable* Table = new FNameTable();
			return *Table;
		}

		const FNameEntry* Find(std::wstring_view Text)
		{
			if (Text.empty())
			{
				return nullptr;
			}
			std::lock_guard<std::mutex> Lock(Mutex);
			if (const auto Found = BySpelling.find(Text); Found != BySpelling.end())
			{
				return Found->second;
			}
			Entries.push_back(std::make_unique<FNameEntry>());
			FNameEntry& Entry = *Entries.back();
			Entry.Text = FString(std::wstring(Text));
			Entry.Hash = GetTypeHash(Entry.Text);
			const auto [Folded, bNew] = ByFoldedText.emplace(FoldedText(Text), &Entry);
			Entry.Comparison = bNew ? &Entry : Folded->second;
			BySpelling.emplace(std::wstring_view(Entry.Text.GetStdString()), &Entry);
			return &Entry;
		}

	private:
		std::mutex Mutex;
		std::vector<std::unique_ptr<FNameEntry>> Entries;
		// Keys view the entries' own texts, which never move.
		std::unordered_map<std::wstring_view, const FNameEntry*> BySpelling;
		std::unordered_map<std::wstring, const FNameEntry*> ByFoldedText;
	};
}

FName::FName(const TCHAR* Text)
	: Entry(Text ? FNameTable::Get().Find(std::wstring_view(Text)) : nullptr)
{
}

FName::FName(const FString& Text)
	: Entry(FNameTable::Get().Find(std::wstring_view(Text.GetStdString())))
{
}

FString FName::ToString() const
{
	return Entry ? Entry->Text : FString();
}

bool FName::IsNone() const
{
	return !Entry || Entry->Text.Equals(TEXT("None"), ESearchCase::IgnoreCase);
}

bool FName::operator<(const FName& Other) const
{
	if (ComparisonEntry() == Other.ComparisonEntry())
	{
		return false;
	}
	return ToString() < Other.ToString();
}

uint32 FName::GetHash() const
{
	return Entry ? Entry->Hash : GetTypeHash(FString());
}

const FNameEntry* FName::ComparisonEntry() const
{
	return Entry ? Entry->Comparison : nullptr;
}

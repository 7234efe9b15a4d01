/*
 * Escapes a text for the inside of a JSON string in one pass. The output starts with room for the
 * input's length, since most characters are copied as they are.
 */
#include "Core/ChaineJson.h"

FString EchapperChaineJson(const FString& Texte)
{
	FString Echappe;
	Echappe.Reserve(Texte.Len());
	for (const TCHAR Caractere : Texte)
	{
		switch (Caractere)
		{
		case TEXT('"'):
			Echappe += TEXT("\\\"");
			break;
		case TEXT('\\'):
			Echappe += TEXT("\\\\");
			break;
		case TEXT('\n'):
			Echappe += TEXT("\\n");
			break;
		case TEXT('\r'):
			Echappe += TEXT("\\r");
			break;
		case TEXT('\t'):
			Echappe += TEXT("\\t");
			break;
		case TEXT('\b'):
			Echappe += TEXT("\\b");
			break;
		case TEXT('\f'):
			Echappe += TEXT("\\f");
			break;
		default:
			if (Caractere < 0x20)
			{
				Echappe += FString::Printf(TEXT("\\u%04x"), static_cast<uint32>(Caractere));
			}
			else
			{
				Echappe.AppendChar(Caractere);
			}
			break;
		}
	}
	return Echappe;
}

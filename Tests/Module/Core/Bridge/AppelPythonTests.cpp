/*
 * Tests the bridge call AppelPython end to end against a scripted Python back end. Each test
 * scripts a reply through Script or Helpers and makes a call. It then checks the reply object
 * through ErreurDe, TexteChamp and NombreChamp, and checks what the back end recorded through
 * appels() and langues(). The fixture BridgeTest clears the back end and sets English before each
 * case, and it restores Python availability and the unread language setting after, so cases do not
 * depend on their order. The language setting is shared global state written through
 * ReglageLangue(). It picks both the code sent ahead of each call and the language of the error
 * texts the bridge writes itself.
 */
#include "BridgeTestEnvironment.h"

namespace
{
	::testing::Environment* const Environment = ::testing::AddGlobalTestEnvironment(new FBridgeTestEnvironment);

	// Indexed by the integer value of the language setting. EveryLanguageSendsItsCode fixes that
	// order as fr, en, es, de, ja, zh, ko, so entry 1 is English.
	const TCHAR* const PythonMissingTexts[7] = {
		TEXT("Python indisponible dans cet éditeur"),
		TEXT("Python is not available in this editor"),
		TEXT("Python no está disponible en este editor"),
		TEXT("Python ist in diesem Editor nicht verfügbar"),
		TEXT("このエディターでは Python を使用できません"),
		TEXT("此编辑器中无法使用 Python"),
		TEXT("이 에디터에서는 Python을 사용할 수 없습니다"),
	};

	// Same index order as PythonMissingTexts. Entry 1 is the same text as
	// UnexpectedProblemEnglish.
	const TCHAR* const UnexpectedProblemTexts[7] = {
		TEXT("Le plugin a rencontré un problème inattendu. Réessayez ; si cela continue, écrivez-nous sur Discord."),
		TEXT("The plugin ran into an unexpected problem. Try again; if it keeps happening, write to us on Discord."),
		TEXT("El plugin encontró un problema inesperado. Inténtelo de nuevo; si continúa, escríbanos en Discord."),
		TEXT("Im Plugin ist ein unerwartetes Problem aufgetreten. Versuchen Sie es erneut; wenn es weiter auftritt, schreiben Sie uns auf Discord."),
		TEXT("プラグインで予期しない問題が発生しました。もう一度お試しください。続く場合は Discord でご連絡ください。"),
		TEXT("插件遇到了意外问题。请重试；如果仍然出现，请在 Discord 上联系我们。"),
		TEXT("플러그인에 예기치 않은 문제가 발생했습니다. 다시 시도해 주세요. 계속되면 Discord로 문의해 주세요."),
	};

	// The back end records the call text exactly as given, and it records the language code
	// separately for each call. The first call records 'en' from the fixture's SetUp.
	TEST_F(BridgeTest, BackEndReceivesTheCallAfterTheLanguageCode)
	{
		Script(TEXT("repondre('estimer', {'prix_cents': 1234})"));
		ReponsePont Reponse = AppelPython(TEXT("estimer()"));
		EXPECT_EQ(NombreChamp(Reponse, TEXT("prix_cents"), -1), 1234);

		ReglageLangue() = ELangue::Fr;
		AppelPython(TEXT("choisir_niveau('rush')"));
		ReglageLangue() = ELangue::Ko;
		AppelPython(TEXT("accepter(1, 1)"));

		// The expected text is Python's repr of the list. It uses double quotes for the one call
		// that holds single quotes, so the comparison is exact down to quoting.
		EXPECT_TRUE(Script(TEXT("appels()")).Equals(TEXT("['estimer()', \"choisir_niveau('rush')\", 'accepter(1, 1)']"), ESearchCase::CaseSensitive))
			<< TCHAR_TO_UTF8(*Script(TEXT("appels()")));
		EXPECT_TRUE(Script(TEXT("langues()")).Equals(TEXT("['en', 'fr', 'ko']"), ESearchCase::CaseSensitive));
	}

	TEST_F(BridgeTest, EveryLanguageSendsItsCode)
	{
		// An int written to ReglageLangue() walks the languages by index, and the expected list
		// fixes each index's code.
		for (int32 Index = 0; Index < 7; ++Index)
		{
			ReglageLangue() = Index;
			AppelPython(TEXT("entete()"));
		}
		EXPECT_TRUE(Script(TEXT("langues()")).Equals(TEXT("['fr', 'en', 'es', 'de', 'ja', 'zh', 'ko']"), ESearchCase::CaseSensitive));
	}

	TEST_F(BridgeTest, ExpressionIsExactlyTheLanguageThenTheCall)
	{
		// espionner() makes the helpers note each source the bridge evaluates, so the exact
		// expression can be compared afterwards.
		Helpers(TEXT("espionner()"));
		AppelPython(TEXT("basculer_plan(3, 'c2hvdA==')"));
		ReglageLangue() = ELangue::De;
		// The empty call shows the bridge adds and checks nothing. The expression ends at the
		// module's trailing dot. Because the two parts are joined with `or`, the call part runs
		// only when fixer's result is falsy.
		AppelPython(TEXT(""));
		const FString Sources = Helpers(TEXT("sources_notees()"));
		EXPECT_TRUE(Sources.Equals(
			TEXT("[\"__import__('farlume.langues', fromlist=['langues']).fixer('en') or __import__('farlume.pont', fromlist=['pont']).basculer_plan(3, 'c2hvdA==')\", ")
				TEXT("\"__import__('farlume.langues', fromlist=['langues']).fixer('de') or __import__('farlume.pont', fromlist=['pont']).\"]"),
			ESearchCase::CaseSensitive))
			<< TCHAR_TO_UTF8(*Sources);
	}

	// A back-end 'erreur' and its other fields reach the caller unchanged; the bridge does not put
	// its own text in their place.
	TEST_F(BridgeTest, BackEndErrorReplyComesThroughAsItIs)
	{
		Script(TEXT("repondre('se_connecter', {'erreur': 'Clé refusée', 'message': 'Réessayez'})"));
		const ReponsePont Reponse = AppelPython(TEXT("se_connecter('YQ==')"));
		EXPECT_TRUE(ErreurDe(Reponse).Equals(TEXT("Clé refusée"), ESearchCase::CaseSensitive));
		EXPECT_TRUE(TexteChamp(Reponse, TEXT("message"), TEXT("")).Equals(TEXT("Réessayez"), ESearchCase::CaseSensitive));
	}

	// After effacer() nothing is scripted for compte(). The reply is still a valid object, not a
	// null pointer, and it has no fields.
	TEST_F(BridgeTest, EmptyObjectGivesAnEmptyReplyWhereEveryReaderGivesItsDefault)
	{
		const ReponsePont Reponse = AppelPython(TEXT("compte()"));
		ASSERT_TRUE(Reponse.IsValid());
		EXPECT_EQ(Reponse->Values.Num(), 0);
		EXPECT_TRUE(TexteChamp(Reponse, TEXT("erreur"), TEXT("défaut")).Equals(TEXT("défaut")));
		EXPECT_EQ(NombreChamp(Reponse, TEXT("solde_cents"), -1), -1);
	}

	// One printed form of the reply, and whether the bridge must decode it.
	struct FPrintedCase
	{
		const TCHAR* Printed;
		bool bDecodes;
	};

	// Whitespace is trimmed first, then at most one single quote comes off each end. For "''…='"
	// one quote is left at the start, so the text is not base64. For "' …='" a space is left
	// inside the quotes. Double quotes are never stripped.
	TEST_F(BridgeTest, PrintedResultLosesWhiteSpaceAndOneQuoteAtEachEnd)
	{
		// {"a": 1} is eyJhIjogMX0=
		const FPrintedCase Cases[] = {
			{TEXT("'eyJhIjogMX0='"), true},
			{TEXT("  \\n\\t'eyJhIjogMX0='  \\r\\n"), true},
			{TEXT("eyJhIjogMX0="), true},
			{TEXT("'eyJhIjogMX0="), true},
			{TEXT("eyJhIjogMX0='"), true},
			{TEXT("''eyJhIjogMX0='"), false},
			{TEXT("'eyJhIjogMX0=''"), false},
			{TEXT("' eyJhIjogMX0='"), false},
			{TEXT("\\\"eyJhIjogMX0=\\\""), false},
		};
		for (const FPrintedCase& Case : Cases)
		{
			// The case text is placed inside a double-quoted Python literal. Its \\n and \\t reach
			// Python as escapes, so the printed text holds real newline and tab characters.
			Helpers(FString::Printf(TEXT("imprimer('brut', \"%s\")"), Case.Printed));
			const ReponsePont Reponse = AppelPython(TEXT("brut()"));
			if (Case.bDecodes)
			{
				EXPECT_EQ(NombreChamp(Reponse, TEXT("a"), -1), 1) << TCHAR_TO_UTF8(Case.Printed);
				EXPECT_FALSE(Reponse->HasField(TEXT("erreur")));
			}
			else
			{
				// Any failure gives the English unexpected-problem text, because SetUp chose
				// English.
				EXPECT_TRUE(ErreurDe(Reponse).Equals(UnexpectedProblemEnglish)) << TCHAR_TO_UTF8(Case.Printed);
			}
		}
	}

	TEST_F(BridgeTest, OneTrailingZeroByteIsDropped)
	{
		// Python receives a bytes literal that ends in one zero byte, which the bridge must drop
		// before parsing.
		Helpers(TEXT("repondre_octets('zero', b'{\"a\": 1}\\x00')"));
		EXPECT_EQ(NombreChamp(AppelPython(TEXT("zero()")), TEXT("a"), -1), 1);

		// Only a last byte of zero goes: a reply of one zero byte is an empty text, not an object.
		Helpers(TEXT("repondre_octets('zero', b'\\x00')"));
		EXPECT_TRUE(ErreurDe(AppelPython(TEXT("zero()"))).Equals(UnexpectedProblemEnglish));
	}

	// Covers arrays, scalars, empty bytes, a truncated object and trailing data. It also covers
	// invalid UTF-8, text that is not base64 or has lost its '=' padding, None, an empty print,
	// and nesting 100000 deep.
	TEST_F(BridgeTest, RepliesThatAreNotBase64OfAnObjectGiveTheUnexpectedProblem)
	{
		const TCHAR* const Replies[] = {
			TEXT("repondre_octets('r', b'[1, 2]')"),
			TEXT("repondre_octets('r', b'null')"),
			TEXT("repondre_octets('r', b'42')"),
			TEXT("repondre_octets('r', b'\"texte\"')"),
			TEXT("repondre_octets('r', b'true')"),
			TEXT("repondre_octets('r', b'')"),
			TEXT("repondre_octets('r', b'{\"a\": ')"),
			TEXT("repondre_octets('r', b'{\"a\": 1} {}')"),
			TEXT("repondre_octets('r', b'\\xff\\xfe{\"a\": 1}')"),
			TEXT("repondre_octets('r', b'{\"a\": \"\\xc3\"}\\xff')"),
			TEXT("imprimer('r', \"'pas du base64'\")"),
			TEXT("imprimer('r', \"'eyJhIjogMX0'\")"),
			TEXT("imprimer('r', \"None\")"),
			TEXT("imprimer('r', \"''\")"),
			TEXT("imprimer('r', \"\")"),
			TEXT("repondre_imbrique('r', 100000)"),
		};
		for (const TCHAR* Reply : Replies)
		{
			Helpers(Reply);
			const ReponsePont Reponse = AppelPython(TEXT("r()"));
			EXPECT_TRUE(ErreurDe(Reponse).Equals(UnexpectedProblemEnglish)) << TCHAR_TO_UTF8(Reply);
			// Exactly one field means nothing from a partly parsed reply is kept beside the error.
			EXPECT_EQ(Reponse->Values.Num(), 1) << TCHAR_TO_UTF8(Reply);
		}
	}

	// One scripted bad reply serves all seven languages. Only the setting at the time of the call
	// picks the text.
	TEST_F(BridgeTest, UnexpectedProblemIsInTheInterfaceLanguage)
	{
		Helpers(TEXT("repondre_octets('r', b'[]')"));
		for (int32 Index = 0; Index < 7; ++Index)
		{
			ReglageLangue() = Index;
			EXPECT_TRUE(ErreurDe(AppelPython(TEXT("r()"))).Equals(UnexpectedProblemTexts[Index], ESearchCase::CaseSensitive)) << Index;
		}
	}

	// Covers characters up to a four-byte emoji. Nesting 200 deep decodes, unlike the 100000 of
	// the previous test, and a 4,000,000-character string arrives whole.
	TEST_F(BridgeTest, NonAsciiAndLargeRepliesDecode)
	{
		Script(TEXT("repondre('projet_etat', {'nom': 'Éléonore — 日本語 한국어 😀'})"));
		EXPECT_TRUE(TexteChamp(AppelPython(TEXT("projet_etat()")), TEXT("nom"), TEXT("")).Equals(TEXT("Éléonore — 日本語 한국어 😀"), ESearchCase::CaseSensitive));

		Helpers(TEXT("repondre_imbrique('profond', 200)"));
		EXPECT_FALSE(AppelPython(TEXT("profond()"))->HasField(TEXT("erreur")));

		Helpers(TEXT("repondre_grand('grand', 4000000)"));
		EXPECT_EQ(TexteChamp(AppelPython(TEXT("grand()")), TEXT("donnees"), TEXT("")).Len(), 4000000);
	}

	TEST_F(BridgeTest, PythonErrorGivesTheFirst400CharactersOfItsReport)
	{
		// The bridge's expression for echec() in English, spelled as in
		// ExpressionIsExactlyTheLanguageThenTheCall. This makes the raw report match the one the
		// bridge gets.
		const FString Expression = TEXT("__import__('farlume.langues', fromlist=['langues']).fixer('en') or __import__('farlume.pont', fromlist=['pont']).echec()");
		const auto ReportFor = [&Expression](int32 MessageLength) {
			Script(FString::Printf(TEXT("lever('echec', 'm' * %d)"), MessageLength));
			// The command goes straight to the plugin, not through AppelPython, so the report is
			// Python's own and has not been cut.
			FPythonCommandEx Command;
			Command.ExecutionMode = EPythonCommandExecutionMode::EvaluateStatement;
			Command.Command = Expression;
			EXPECT_FALSE(IPythonScriptPlugin::Get()->ExecPythonCommandEx(Command));
			return Command.CommandResult;
		};
		// A report of exactly 1,000 characters: the traceback around a message of the right length.
		const int32 MessageLength = 1000 - (ReportFor(1).Len() - 1);
		const FString Report = ReportFor(MessageLength);
		ASSERT_EQ(Report.Len(), 1000);
		ASSERT_TRUE(Report.StartsWith(TEXT("Traceback (most recent call last):")));

		const FString Erreur = ErreurDe(AppelPython(TEXT("echec()")));
		EXPECT_EQ(Erreur.Len(), 400);
		// The error is a plain cut at 400 characters of the report.
		EXPECT_TRUE(Erreur.Equals(Report.Left(400), ESearchCase::CaseSensitive));

		// A 2,000,000-character message still comes back as 400 characters.
		ReportFor(2000000);
		EXPECT_EQ(ErreurDe(AppelPython(TEXT("echec()"))).Len(), 400);
	}

	TEST_F(BridgeTest, ShortPythonErrorReportComesWhole)
	{
		// A back-end function that is a built-in raises with no source file in its report.
		RunTestPython(TEXT("setattr(__import__('farlume.pont', fromlist=['pont']), 'entier', int)"));
		const FString Erreur = ErreurDe(AppelPython(TEXT("entier('x')")));
		// Removed before the checks, so the built-in stays in the module only for this one call.
		RunTestPython(TEXT("delattr(__import__('farlume.pont', fromlist=['pont']), 'entier')"));
		EXPECT_TRUE(Erreur.Equals(TEXT("Traceback (most recent call last):\n  File \"<string>\", line 1, in <module>\nValueError: invalid literal for int() with base 10: 'x'\n"),
			ESearchCase::CaseSensitive))
			<< TCHAR_TO_UTF8(*Erreur);
	}

	TEST_F(BridgeTest, MissingBackEndIsAPythonError)
	{
		FStandInPython::SetPathFolders({FString(TEXT(FARLUME_TEST_DIR "/python"))});
		// Clearing every cached farlume module makes the next import search the narrowed path and
		// fail inside the evaluated expression.
		RunTestPython(TEXT("[__import__('sys').modules.pop(name) for name in list(__import__('sys').modules) if name.startswith('farlume')]"));
		const FString Erreur = ErreurDe(AppelPython(TEXT("estimer()")));
		// The environment's path and a fresh import of the back end and helpers are restored
		// before any check, so later tests run as the environment set them up.
		FStandInPython::SetPathFolders({
			FString(TEXT(FARLUME_SOURCE_DIR "/Tests/Python/scripted")),
			FString(TEXT(FARLUME_TEST_DIR "/python")),
		});
		RunTestPython(TEXT("[__import__('sys').modules.pop(name) for name in list(__import__('sys').modules) if name.startswith('farlume') or name == 'essais_pont']"));
		EXPECT_TRUE(Erreur.StartsWith(TEXT("Traceback (most recent call last):"))) << TCHAR_TO_UTF8(*Erreur);
		EXPECT_TRUE(Erreur.Contains(TEXT("ModuleNotFoundError: No module named 'farlume'"))) << TCHAR_TO_UTF8(*Erreur);
	}

	// When Python is unavailable or unloaded, each language gets its own text as the reply's only
	// field. appels() stays empty, because no call reached the back end.
	TEST_F(BridgeTest, UnavailableOrUnloadedPythonGivesItsTextAndCallsNothing)
	{
		FStandInPython::SetAvailable(false);
		for (int32 Index = 0; Index < 7; ++Index)
		{
			ReglageLangue() = Index;
			const ReponsePont Reponse = AppelPython(TEXT("entete()"));
			EXPECT_TRUE(ErreurDe(Reponse).Equals(PythonMissingTexts[Index], ESearchCase::CaseSensitive)) << Index;
			EXPECT_EQ(Reponse->Values.Num(), 1);
		}
		FStandInPython::SetAvailable(true);

		ReglageLangue() = ELangue::En;
		// ASSERT, because the rest of the case means nothing if the plugin stays loaded. The
		// plugin is loaded again before the checks.
		ASSERT_TRUE(FModuleManager::Get().UnloadModule(TEXT("PythonScriptPlugin")));
		const ReponsePont Unloaded = AppelPython(TEXT("entete()"));
		EXPECT_FALSE(FModuleManager::Get().IsModuleLoaded(TEXT("PythonScriptPlugin")));
		FModuleManager::Get().LoadModule(TEXT("PythonScriptPlugin"));
		EXPECT_TRUE(ErreurDe(Unloaded).Equals(PythonMissingTexts[1], ESearchCase::CaseSensitive));

		EXPECT_TRUE(Script(TEXT("appels()")).Equals(TEXT("[]")));
	}

	TEST_F(BridgeTest, BridgeWritesNoLog)
	{
		TArray<FString> Lines;
		FLogOutput::SetSink([&Lines](const FString&, ELogVerbosity::Type, const FString& Message) { Lines.Add(Message); });
		AppelPython(TEXT("compte()"));
		Script(TEXT("lever('echec', 'non')"));
		AppelPython(TEXT("echec()"));
		Helpers(TEXT("repondre_octets('r', b'[]')"));
		AppelPython(TEXT("r()"));
		FStandInPython::SetAvailable(false);
		AppelPython(TEXT("compte()"));
		FLogOutput::SetSink(nullptr);
		// googletest builds the streamed message only when the check fails, so Lines[0] is read
		// only when Lines is not empty.
		EXPECT_TRUE(Lines.IsEmpty()) << TCHAR_TO_UTF8(*Lines[0]);
	}

	// The encoded argument sits inside single quotes and reaches the back end unchanged. Decoding
	// it in Python with base64 and UTF-8 gives back the typed text.
	TEST_F(BridgeTest, EncodedArgumentReachesTheBackEndAsTheTypedText)
	{
		const FString Typed = TEXT("Clé d'accès « été » 日本 😀");
		const FString Encoded = EncoderArgument(Typed);
		AppelPython(TEXT("se_connecter('") + Encoded + TEXT("')"));
		EXPECT_TRUE(Script(TEXT("appels()")).Equals(TEXT("[\"se_connecter('") + Encoded + TEXT("')\"]"), ESearchCase::CaseSensitive));
		const FString Decoded = RunTestPython(TEXT("__import__('base64').b64decode('") + Encoded + TEXT("', validate=True).decode('utf-8')"));
		// The decoded result comes back quoted. The typed text holds a single quote, which is when
		// Python's repr picks double quotes.
		EXPECT_TRUE(Decoded.Equals(TEXT("\"") + Typed + TEXT("\""), ESearchCase::CaseSensitive)) << TCHAR_TO_UTF8(*Decoded);
	}
}

/*
 * Runs the Python script plugin through RunPython, which fills an FPythonCommandEx, calls
 * ExecPythonCommandEx and copies back the success flag, the result text and the log entries. The
 * tests cover the printed results of evaluations, traceback reports, failures that must leave the
 * interpreter usable, command text kept out of the log sink, the sys.path layout and its
 * replacement through FStandInPython, the GIL between calls, the unavailable state and file
 * execution. All tests share one interpreter started by the global environment, so a name assigned
 * by one command stays visible to later commands in the console namespace.
 */
#include "PythonTestEnvironment.h"

#include "Misc/FileHelper.h"

#include <Python.h>

#include <filesystem>

namespace
{
	::testing::Environment* const Environment = ::testing::AddGlobalTestEnvironment(new FPythonTestEnvironment);

	// FARLUME_TEST_DIR is set at build time; the path tests compare sys.path entries against this
	// folder with "/python" or "/python_autre" appended.
	const FString TestFolder = TEXT(FARLUME_TEST_DIR);

	struct FEvaluationCase
	{
		const TCHAR* Expression;
		const TCHAR* Printed;
	};

	TEST(PythonPlugin, EvaluateGivesThePrintedFormOfTheValue)
	{
		// Result holds the repr of the value, so a string keeps its quotes, and one holding a
		// single quote switches to double quotes. len of é plus the emoji gives 2, so a character
		// beyond the BMP arrives as one code point. The doubled backslash gives Python a\nb, whose
		// repr shows the escape again.
		const FEvaluationCase Cases[] = {
			{TEXT("'abc'"), TEXT("'abc'")},
			{TEXT("1 + 2"), TEXT("3")},
			{TEXT("\"it's\""), TEXT("\"it's\"")},
			{TEXT("'  a b  '"), TEXT("'  a b  '")},
			{TEXT("None"), TEXT("None")},
			{TEXT("[1, 'x']"), TEXT("[1, 'x']")},
			{TEXT("'\u00e9\u65e5\U0001F600'"), TEXT("'\u00e9\u65e5\U0001F600'")},
			{TEXT("len('\u00e9\U0001F600')"), TEXT("2")},
			{TEXT("'a\\nb'"), TEXT("'a\\nb'")},
		};
		for (const FEvaluationCase& Case : Cases)
		{
			const FPythonOutcome Outcome = RunPython(Case.Expression);
			EXPECT_TRUE(Outcome.bSucceeded) << *FTCHARToUTF8(Case.Expression).Get();
			EXPECT_TRUE(Outcome.Result.Equals(Case.Printed)) << TCHAR_TO_UTF8(*Outcome.Result);
		}
	}

	TEST(PythonPlugin, RaisedExceptionGivesItsTracebackAndFalse)
	{
		// The whole traceback comes back, with "<string>" as the file name and a closing newline.
		const FPythonOutcome Outcome = RunPython(TEXT("1 / 0"));
		EXPECT_FALSE(Outcome.bSucceeded);
		EXPECT_TRUE(Outcome.Result.Equals(TEXT("Traceback (most recent call last):\n  File \"<string>\", line 1, in <module>\nZeroDivisionError: division by zero\n")))
			<< TCHAR_TO_UTF8(*Outcome.Result);
	}

	TEST(PythonPlugin, ErrorsThatWouldEndOrBlockThePythonProcessOnlyFailTheCommand)
	{
		const struct
		{
			const TCHAR* Expression;
			const TCHAR* Report;
		} Cases[] = {
			{TEXT("__import__('sys').exit(3)"), TEXT("\nSystemExit: 3\n")},
			{TEXT("input()"), TEXT("\nEOFError: EOF when reading a line\n")},
			{TEXT("(lambda f: f(f))(lambda f: f(f))"), TEXT("\nRecursionError: maximum recursion depth exceeded")},
			{TEXT("1 +"), TEXT("\nSyntaxError: invalid syntax")},
			{TEXT("x = 1"), TEXT("\nSyntaxError: invalid syntax")},
		};
		for (const auto& Case : Cases)
		{
			const FPythonOutcome Outcome = RunPython(Case.Expression);
			EXPECT_FALSE(Outcome.bSucceeded) << TCHAR_TO_UTF8(Case.Expression);
			EXPECT_TRUE(Outcome.Result.Contains(Case.Report, ESearchCase::CaseSensitive)) << TCHAR_TO_UTF8(*Outcome.Result);
		}
		// After all five failures the same interpreter still evaluates.
		EXPECT_TRUE(RunPython(TEXT("'still here'")).bSucceeded);
	}

	TEST(PythonPlugin, CommandWithANullCharacterFails)
	{
		// ConstructFromPtrSize with 5 keeps the embedded null inside the quotes, which a
		// null-terminated copy would drop.
		const FPythonOutcome Outcome = RunPython(FString::ConstructFromPtrSize(TEXT("'a\0b'"), 5));
		EXPECT_FALSE(Outcome.bSucceeded);
		EXPECT_TRUE(Outcome.Result.Contains(TEXT("null"))) << TCHAR_TO_UTF8(*Outcome.Result);
	}

	TEST(PythonPlugin, HugeExceptionReportComesBackWhole)
	{
		// The helper raises an exception whose report is over a million characters; its length and
		// its intact ending show that nothing was cut off.
		const FPythonOutcome Outcome = RunPython(TEXT("__import__('essai_python').lever_long(1000000)"));
		EXPECT_FALSE(Outcome.bSucceeded);
		EXPECT_GT(Outcome.Result.Len(), 1000000);
		EXPECT_TRUE(Outcome.Result.EndsWith(TEXT("xxx\n"), ESearchCase::CaseSensitive));
	}

	TEST(PythonPlugin, StatementsShareTheConsoleNamespaceAndPrintIntoTheLogOutput)
	{
		// Statement mode assigns in the console namespace, so the evaluation that follows sees 41.
		EXPECT_TRUE(RunPython(TEXT("essai_valeur = 41"), EPythonCommandExecutionMode::ExecuteStatement).bSucceeded);
		EXPECT_TRUE(RunPython(TEXT("essai_valeur + 1")).Result.Equals(TEXT("42")));

		// In statement mode a bare expression's value appears as exactly one log entry.
		const FPythonOutcome Printed = RunPython(TEXT("essai_valeur"), EPythonCommandExecutionMode::ExecuteStatement);
		ASSERT_EQ(Printed.Log.Num(), 1);
		EXPECT_TRUE(Printed.Log[0].Output.Equals(TEXT("41")));

		// Standard output arrives as an Info entry and standard error as an Error entry, in the
		// order they were written, while the returned value still goes to Result.
		const FPythonOutcome Written = RunPython(TEXT("__import__('essai_python').ecrire('sur la sortie', 'sur les erreurs')"));
		EXPECT_TRUE(Written.Result.Equals(TEXT("'fini'")));
		ASSERT_EQ(Written.Log.Num(), 2);
		EXPECT_EQ(Written.Log[0].Type, EPythonLogOutputType::Info);
		EXPECT_TRUE(Written.Log[0].Output.Equals(TEXT("sur la sortie")));
		EXPECT_EQ(Written.Log[1].Type, EPythonLogOutputType::Error);
		EXPECT_TRUE(Written.Log[1].Output.Equals(TEXT("sur les erreurs")));
	}

	TEST(PythonPlugin, CommandTextNeverReachesTheLog)
	{
		TArray<FString> Lines;
		// The lambda captures Lines by reference, so the sink must be reset before Lines goes out
		// of scope.
		FLogOutput::SetSink([&Lines](const FString&, ELogVerbosity::Type, const FString& Message) { Lines.Add(Message); });
		// The marker appears in a successful evaluation, in a syntax error and in a statement
		// whose print slices it to nothing, so it could only reach the log by an echo of the
		// command text.
		RunPython(TEXT("__import__('essai_python').ecrire('visible', 'aussi') or 'U0VDUkVU'"));
		RunPython(TEXT("'U0VDUkVU' +"));
		RunPython(TEXT("print('visible', 'U0VDUkVU'[:0])"), EPythonCommandExecutionMode::ExecuteStatement);
		FLogOutput::SetSink(nullptr);

		// Without any lines the loop below would pass without checking anything.
		ASSERT_FALSE(Lines.IsEmpty());
		for (const FString& Line : Lines)
		{
			EXPECT_FALSE(Line.Contains(TEXT("U0VDUkVU"))) << TCHAR_TO_UTF8(*Line);
		}
		EXPECT_TRUE(Lines.Contains(TEXT("visible")));
	}

	TEST(PythonPlugin, PathIsTheGivenFoldersThenTheStandardLibraryOnly)
	{
		const FPythonOutcome First = RunPython(TEXT("__import__('sys').path[0]"));
		EXPECT_TRUE(First.Result.Equals(TEXT("'") + TestFolder + TEXT("/python'"))) << TCHAR_TO_UTF8(*First.Result);

		const FPythonOutcome Path = RunPython(TEXT("__import__('sys').path"));
		// The environment set PYTHONPATH to python_environnement; the interpreter must ignore it
		// and have no package folders, yet still import standard modules such as json without
		// loading site.
		EXPECT_FALSE(Path.Result.Contains(TEXT("site-packages")));
		EXPECT_FALSE(Path.Result.Contains(TEXT("dist-packages")));
		EXPECT_FALSE(Path.Result.Contains(TEXT("python_environnement")));
		EXPECT_FALSE(RunPython(TEXT("__import__('essai_environnement')")).bSucceeded);
		EXPECT_TRUE(RunPython(TEXT("__import__('json').dumps([1])")).Result.Equals(TEXT("'[1]'")));
		EXPECT_TRUE(RunPython(TEXT("'site' in __import__('sys').modules")).Result.Equals(TEXT("False")));
	}

	TEST(PythonPlugin, ChangingThePathFoldersReplacesThePreviousOnes)
	{
		// The original folders are saved so that the rest of the program keeps the environment's
		// path.
		const TArray<FString> Original = FStandInPython::GetPathFolders();
		FStandInPython::SetPathFolders({TestFolder + TEXT("/python_autre")});
		EXPECT_TRUE(RunPython(TEXT("__import__('essai_autre').NOM")).Result.Equals(TEXT("'autre'")));
		EXPECT_TRUE(RunPython(TEXT("__import__('sys').path[0].endswith('/python_autre')")).Result.Equals(TEXT("True")));
		// The earlier folder is gone rather than moved down the list.
		EXPECT_TRUE(RunPython(TEXT("any(p.endswith('/Python/python') for p in __import__('sys').path)")).Result.Equals(TEXT("False")));

		FStandInPython::SetPathFolders(Original);
		EXPECT_TRUE(RunPython(TEXT("__import__('sys').path[0].endswith('/Python/python')")).Result.Equals(TEXT("True")));
		// After the restore the first entry appears exactly once, so setting folders does not pile
		// up duplicates.
		EXPECT_TRUE(RunPython(TEXT("__import__('sys').path.count(__import__('sys').path[0])")).Result.Equals(TEXT("1")));
	}

	TEST(PythonPlugin, TheGilIsHeldOnlyDuringACall)
	{
		RunPython(TEXT("1"));
		// PyGILState_Check gives 1 only on a thread that holds the GIL; it reads 0 here before and
		// after a call, and 1 from inside one.
		EXPECT_EQ(PyGILState_Check(), 0);
		EXPECT_TRUE(RunPython(TEXT("__import__('ctypes').pythonapi.PyGILState_Check()")).Result.Equals(TEXT("1")));
		EXPECT_EQ(PyGILState_Check(), 0);
	}

	TEST(PythonPlugin, UnavailablePluginRunsNothing)
	{
		// Availability is restored right after the call, before the checks; an empty log shows
		// that the helper never ran.
		FStandInPython::SetAvailable(false);
		EXPECT_FALSE(IPythonScriptPlugin::Get()->IsPythonAvailable());
		const FPythonOutcome Outcome = RunPython(TEXT("__import__('essai_python').ecrire('a', 'b')"));
		FStandInPython::SetAvailable(true);
		EXPECT_FALSE(Outcome.bSucceeded);
		EXPECT_TRUE(Outcome.Log.IsEmpty());
		EXPECT_TRUE(IPythonScriptPlugin::Get()->IsPythonAvailable());
	}

	TEST(PythonPlugin, ExecuteFileRunsAFileInANamespaceOfItsOwn)
	{
		const std::filesystem::path Folder = std::filesystem::temp_directory_path() / "farlume-python-plugin-tests";
		std::filesystem::create_directories(Folder);
		const FString File = FString(Folder.wstring()) / TEXT("fichier.py");
		// The file starts with a coding line and is saved as UTF-8 without BOM, so é must survive
		// the read.
		ASSERT_TRUE(FFileHelper::SaveStringToFile(TEXT("# -*- coding: utf-8 -*-\nessai_prive = 'pr\u00e9sent'\nprint(essai_prive, __file__.endswith('fichier.py'))\n"), *File,
			FFileHelper::EEncodingOptions::ForceUTF8WithoutBOM));

		// In file mode Command is a path; the script's print gives a single log entry.
		const FPythonOutcome Ran = RunPython(File, EPythonCommandExecutionMode::ExecuteFile);
		EXPECT_TRUE(Ran.bSucceeded) << TCHAR_TO_UTF8(*Ran.Result);
		ASSERT_EQ(Ran.Log.Num(), 1);
		EXPECT_TRUE(Ran.Log[0].Output.Equals(TEXT("pr\u00e9sent True")));
		// The script ran in a namespace of its own, so its globals do not appear in the console
		// namespace.
		EXPECT_TRUE(RunPython(TEXT("'essai_prive' in globals()")).Result.Equals(TEXT("False")));

		// Multi-line text given to ExecPythonCommand runs as statements in the console namespace:
		// 1 then += 1 gives 2.
		EXPECT_TRUE(IPythonScriptPlugin::Get()->ExecPythonCommand(TEXT("essai_code = 1\nessai_code += 1")));
		EXPECT_TRUE(RunPython(TEXT("essai_code")).Result.Equals(TEXT("2")));
		std::filesystem::remove_all(Folder);
	}
}

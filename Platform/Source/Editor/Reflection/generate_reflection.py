#!/usr/bin/python3
"""Reads the reflected classes of one engine header and writes its generated files.

usage: generate_reflection.py HEADER OUTPUT_DIR

Writes OUTPUT_DIR/<Name>.generated.h and OUTPUT_DIR/<Name>.gen.cpp. The .gen.cpp registers,
when the library is loaded, every static UFUNCTION that scripts may call (BlueprintCallable,
BlueprintPure or ScriptCallable) with the editor's Python, under the class name without its
prefix, as the engine's Python does. The stand-in's Python calls static functions without
parameters that return FString; any other script-callable function is an error.
"""

import os
import re
import sys

SCRIPT_SPECIFIERS = ("BlueprintCallable", "BlueprintPure", "ScriptCallable")


def strip_comments(text):
    """Blanks comments and string contents, keeping every offset, so braces count right."""
    out = []
    i = 0
    n = len(text)
    while i < n:
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("".join(c if c == "\n" else " " for c in text[i:j]))
            i = j
        elif text[i] == '"':
            j = i + 1
            while j < n and text[j] != '"':
                j += 2 if text[j] == "\\" else 1
            out.append('"' + " " * (min(j, n) - i - 1) + ('"' if j < n else ""))
            i = j + 1
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


def balanced(text, start, opening, closing):
    """Index just past the bracket that closes the one at start."""
    depth = 0
    for i in range(start, len(text)):
        if text[i] == opening:
            depth += 1
        elif text[i] == closing:
            depth -= 1
            if depth == 0:
                return i + 1
    raise ValueError("unbalanced %s" % opening)


def reflected_classes(text):
    """(class name, [(function name, specifiers, declaration)]) for each UCLASS."""
    code = strip_comments(text)
    classes = []
    for marker in re.finditer(r"\bUCLASS\s*\(", code):
        after = balanced(code, marker.end() - 1, "(", ")")
        head = re.compile(r"\s*class\s+(?:[A-Z0-9_]+_API\s+)?(\w+)[^{;]*\{").match(code, after)
        if not head:
            raise ValueError("UCLASS not followed by a class definition")
        name = head.group(1)
        body_start = head.end() - 1
        body_end = balanced(code, body_start, "{", "}")
        body = code[body_start:body_end]
        functions = []
        for function in re.finditer(r"\bUFUNCTION\s*\(", body):
            close = balanced(body, function.end() - 1, "(", ")")
            specifiers = body[function.end():close - 1]
            end = body.find(";", close)
            declaration = " ".join(body[close:end].split())
            functions.append((specifiers, declaration))
        classes.append((name, functions))
    return classes


def check_generated_include_last(text, stem):
    """The header tool's rule: the header's own .generated.h is its last include."""
    code = re.sub(r"/\*.*?\*/|//[^\n]*", " ", text, flags=re.DOTALL)
    includes = re.findall(r'^[ \t]*#[ \t]*include[ \t]*[<"]([^>"]+)[>"]', code, re.MULTILINE)
    generated = stem + ".generated.h"
    if generated in includes and includes.index(generated) != len(includes) - 1:
        raise ValueError("#include found after .generated.h file - the .generated.h file should always be the last #include in a header")


def registrations(class_name, functions, header):
    lines = []
    for specifiers, declaration in functions:
        if not any(re.search(r"\b%s\b" % s, specifiers) for s in SCRIPT_SPECIFIERS):
            continue
        match = re.fullmatch(r"static\s+(?:FORCEINLINE\s+)?FString\s+(\w+)\s*\(\s*(?:void)?\s*\)(?:\s*const)?", declaration)
        if not match:
            raise ValueError("%s: %s::%s is not a static function without parameters returning FString,"
                             " which is all the editor's Python here can call" % (header, class_name, declaration))
        lines.append(match.group(1))
    return lines


def script_name(class_name):
    return class_name[1:] if len(class_name) > 1 and class_name[0] in "UAF" and class_name[1].isupper() else class_name


def main():
    if len(sys.argv) != 3:
        sys.stderr.write(__doc__)
        return 2
    header, output = sys.argv[1], sys.argv[2]
    with open(header, encoding="utf-8") as source:
        text = source.read()
    try:
        stem = os.path.splitext(os.path.basename(header))[0]
        check_generated_include_last(text, stem)
        classes = reflected_classes(text)
        body = []
        for class_name, functions in classes:
            for function in registrations(class_name, functions, header):
                body.append((class_name, function))
    except ValueError as error:
        sys.stderr.write("%s: %s\n" % (header, error))
        return 1

    generated_h = "#pragma once\n\n// Made by the build from %s; the reflected classes need nothing more here.\n" % os.path.basename(header)
    cpp = ["// Made by the build from %s: registers its script-callable functions." % os.path.basename(header),
           '#include "%s"' % os.path.basename(header),
           '#include "StandIn/PythonReflection.h"',
           "",
           "namespace",
           "{",
           "\tstruct FReflectionRegistration",
           "\t{",
           "\t\tFReflectionRegistration()",
           "\t\t{"]
    for class_name, function in body:
        cpp.append('\t\t\tFStandInPythonReflection::RegisterStaticFunction(TEXT("%s"), FStandInPythonReflection::PythonName(TEXT("%s")), [] { return %s::%s(); });'
                   % (script_name(class_name), function, class_name, function))
    cpp += ["\t\t}", "", "\t\t~FReflectionRegistration()", "\t\t{"]
    for class_name, function in body:
        cpp.append('\t\t\tFStandInPythonReflection::UnregisterStaticFunction(TEXT("%s"), FStandInPythonReflection::PythonName(TEXT("%s")));'
                   % (script_name(class_name), function))
    cpp += ["\t\t}", "\t} Registration;", "}", ""]

    os.makedirs(output, exist_ok=True)
    write_if_changed(os.path.join(output, stem + ".generated.h"), generated_h)
    write_if_changed(os.path.join(output, stem + ".gen.cpp"), "\n".join(cpp))
    return 0


def write_if_changed(path, content):
    """Leaves an unchanged file alone so that nothing is rebuilt for nothing."""
    try:
        with open(path, encoding="utf-8") as existing:
            if existing.read() == content:
                return
    except FileNotFoundError:
        pass
    with open(path, "w", encoding="utf-8") as target:
        target.write(content)


if __name__ == "__main__":
    sys.exit(main())

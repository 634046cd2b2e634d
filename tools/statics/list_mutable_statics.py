#!/usr/bin/env python3
"""Lists the process-wide mutable statics in src/: static data members, function-local statics
and namespace-scope variables that are neither const/constexpr nor reference aliases.

Usage: tools/statics/list_mutable_statics.py [--count] [ROOT]
Each line is FILE:LINE:KIND:TEXT, KIND being member, local or global."""
import pathlib
import re
import sys

CONSTANT = re.compile(r"\b(constexpr|const)\b")
ALIAS = re.compile(r"&\s*\w+\s*=")
FUNCTION = re.compile(r"[\w~]\s*\((.*)\)\s*(const\s*)?(noexcept\s*)?(override\s*)?(->.*)?(\{.*|;)?\s*$")
GLOBAL = re.compile(r"^(inline )?[A-Za-z_][\w:<>,* ]*[ *&]\w+(\s*=.*|\{.*\})?;\s*$")
NOT_A_VARIABLE = re.compile(r"^(using|return|typedef|namespace|struct|class|enum|template|extern|friend|static|#)\b|\btypedef\b")


def strip_templates(text):
    while True:
        stripped = re.sub(r"<[^<>]*>", "", text)
        if stripped == text:
            return text
        text = stripped


def is_function(decl):
    if decl.rstrip().endswith(",") or decl.rstrip().endswith("("):
        return True  # a declaration continued on the next line
    match = FUNCTION.search(decl)
    if not match or "=" in decl.split("(")[0]:
        return False
    params = match.group(1).strip()
    return params == "" or params == "void" or re.search(r"\w[\w:&*]*\s+[&*]?\w", params) is not None


def classify(line, depth):
    code = strip_templates(line.split("//")[0]).strip()
    if code.startswith("static "):
        if CONSTANT.search(code.split("=")[0]) or ALIAS.search(code) or is_function(code):
            return None
        return "local" if depth > 0 else "member"
    if not line.startswith((" ", "\t")) and GLOBAL.match(code) and not NOT_A_VARIABLE.match(code):
        if not CONSTANT.search(code.split("=")[0]):
            return "global"
    return None


def function_depth(lines):
    """Yields each line with how deep it sits inside function bodies (0 = not in a function)."""
    stack = []
    for line in lines:
        code = line.split("//")[0]
        yield line, sum(stack)
        for ch in code:
            if ch == "{":
                head = code.split("{")[0]
                opener = re.search(r"\)\s*(const\s*)?(noexcept\s*)?(override\s*)?(->[^{]*)?$", head.strip())
                in_body = sum(stack) > 0
                stack.append(1 if (opener and not re.match(r"\s*(if|for|while|switch)\b", head)) or in_body else 0)
            elif ch == "}" and stack:
                stack.pop()


def main():
    args = [a for a in sys.argv[1:] if a != "--count"]
    root = pathlib.Path(args[0] if args else ".")
    found = []
    for path in sorted((root / "src").rglob("*")):
        if path.suffix not in (".cpp", ".h"):
            continue
        lines = path.read_text(encoding="utf-8").splitlines()
        for number, (line, depth) in enumerate(function_depth(lines), start=1):
            kind = classify(line, depth)
            if kind:
                found.append(f"{path.relative_to(root)}:{number}:{kind}:{line.strip()}")
    if "--count" in sys.argv:
        print(len(found))
    else:
        print("\n".join(found))


if __name__ == "__main__":
    main()

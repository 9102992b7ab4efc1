#!/usr/bin/python3
"""Checks the translation files against the sources.

  check_translations.py LUPDATE SOURCES-LIST TRANSLATIONS-DIR [LUPDATE-OPTION...]

- The template (vantor.ts) and each language's file hold exactly the texts the sources have now:
  lupdate, run as the build target runs it, changes none of them, and reads the sources without
  a warning (a tr() outside a Q_OBJECT class, or one lupdate cannot read, would be lost).
- Each language's file translates every text, and each translation keeps what the program
  relies on: the same %1 places, the same line breaks, one access key ("&") where the source has
  one and none where it has none, and access keys as distinct within a window as the source's;
  a text with a count ("%n minute(s)") keeps them in each of its plural forms. vantor_en.ts,
  English's plural forms, holds and translates only the texts with a count (lupdate -pluralonly).

The last line says "N passed, N failed"; the exit code is 1 when anything failed.
"""
import filecmp
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

passed = 0
failed = 0


def check(ok, what, detail=""):
    global passed, failed
    if ok:
        passed += 1
        print("PASS: %s" % what)
    else:
        failed += 1
        print("FAIL: %s%s" % (what, (": " + detail) if detail else ""))


def access_key(text):
    """The access key of a caption ("&&" is a plain "&"), or None; and how many there are."""
    keys = re.findall(r"&(?!&)(.)", text.replace("&&", ""))
    return (keys[0].lower() if keys else None), len(keys)


def messages(path):
    """(context, source, comment) -> (translation text or None, finished)."""
    result = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            key = (name, message.findtext("source"), message.findtext("comment") or "")
            translation = message.find("translation")
            forms = translation.findall("numerusform")
            texts = [f.text or "" for f in forms] if forms else [translation.text]
            finished = translation.get("type") not in ("unfinished", "vanished", "obsolete")
            # The text, or each plural form (a form left empty is an empty text).
            text = None if not all(t and t.strip() for t in texts) else texts
            result[key] = (text, finished, message.get("numerus") == "yes")
    return result


# The English plural forms: the sources are English, only a text with a count needs translating.
PLURALS_ONLY = "vantor_en.ts"


def main(argv):
    if len(argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    lupdate, sources, folder, options = argv[1], argv[2], argv[3], argv[4:]
    files = sorted(glob.glob(os.path.join(folder, "*.ts")))
    template = os.path.join(folder, "vantor.ts")
    check(template in files, "the template %s exists" % template)

    # Current: lupdate over a copy changes nothing.
    with tempfile.TemporaryDirectory() as scratch:
        for path in files:
            copy = os.path.join(scratch, os.path.basename(path))
            shutil.copyfile(path, copy)
            only = ["-pluralonly"] if os.path.basename(path) == PLURALS_ONLY else []
            run = subprocess.run([lupdate, *options, *only, "@" + sources, "-ts", copy],
                                 stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
            warnings = [line for line in run.stdout.splitlines() if re.match(r"^\S+:\d+: ", line)]
            check(not warnings, "lupdate reads the sources for %s without a warning" % os.path.basename(path),
                  "\n  ".join(warnings))
            check(run.returncode == 0 and filecmp.cmp(path, copy, shallow=False),
                  "%s holds the sources' texts as they are now" % os.path.basename(path),
                  "run 'cmake --build BUILD --target update_translations', then translate what it marks"
                  " unfinished" + ("" if run.returncode == 0 else "\n" + run.stdout))

    wanted = messages(template) if os.path.exists(template) else {}
    for path in files:
        if path == template:
            continue
        name = os.path.basename(path)
        found = messages(path)
        needed = [k for k in wanted if name != PLURALS_ONLY or wanted[k][2]]
        missing = [k for k in needed if k not in found or not found[k][1] or not found[k][0]]
        check(not missing, "%s translates all %d texts" % (name, len(needed)),
              "; ".join("%s: %r" % (k[0], k[1]) for k in missing[:10]))
        broken = []
        keys_by_context = {}
        for (context, source, comment), (texts, finished, _) in found.items():
            if not texts or not finished:
                continue
            for text in texts:
                if sorted(re.findall(r"%\d", source)) != sorted(re.findall(r"%\d", text)):
                    broken.append("%r: its %%-places differ" % source)
                if source.count("\n") != text.count("\n"):
                    broken.append("%r: its line breaks differ" % source)
                if source[:1].isspace() != text[:1].isspace() or source[-1:].isspace() != text[-1:].isspace():
                    broken.append("%r: its leading or trailing blanks differ" % source)
                source_key, source_count = access_key(source)
                text_key, text_count = access_key(text)
                if (source_count, text_count) not in ((0, 0), (1, 1)):
                    broken.append("%r: %d access keys for the source's %d" % (source, text_count, source_count))
            if source_key:
                keys_by_context.setdefault(context, []).append((source_key, text_key, texts[0]))
        for context, keys in keys_by_context.items():
            source_distinct = len({k[0] for k in keys}) == len(keys)
            texts_by_key = {}
            for _, key, text in keys:
                texts_by_key.setdefault(key, []).append(text)
            clashes = [texts for texts in texts_by_key.values() if len(texts) > 1]
            if source_distinct and clashes:
                broken.append("%s: access keys shared by %s" % (context, "; ".join(" / ".join(c) for c in clashes)))
        check(not broken, "%s keeps places, line breaks, blanks and access keys" % name, "\n  ".join(broken))

    print("%d passed, %d failed" % (passed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

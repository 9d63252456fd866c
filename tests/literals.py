#!/usr/bin/python3
"""Fails on a text in src/ that reads like words for a user yet goes through no catalogue call.

A literal counts as marked when it is an argument of tr(), QCoreApplication::translate(),
QT_TRANSLATE_NOOP() or QT_TR_NOOP(); one given to a call that never shows it (an assertion, a
pattern, a date format, an object name, a log line) is no text of the interface. A literal reads like words when, placeholders aside, it has
a word of two letters or more and a space, an accented letter, an accelerator or a closing colon
or ellipsis. The record's stored vocabulary (platform/RecordWords.*) is never marked. What else is
words yet no text of the interface (the run time's English messages, formats, patterns) is listed
with its reason in literals-allowed.txt, as FILE<TAB>TEXT<TAB>WHY.
Usage: literals.py SRC-FOLDER ALLOWED-FILE"""
import os
import re
import sys

MARKING = ('tr', 'translate', 'QT_TRANSLATE_NOOP', 'QT_TR_NOOP', 'QT_TRANSLATE_NOOP3')
# Calls whose texts are never shown: assertions, patterns, date formats, object names, logs.
NOT_SHOWN = ('static_assert', 'QRegularExpression', 'toString', 'fromString', 'qWarning', 'qDebug',
             'qFatal', 'qCritical', 'setObjectName', 'findChild', 'findChildren')
# What only makes a string of a literal: the call that matters is the one around it.
WRAPPERS = ('QStringLiteral', 'QLatin1String', 'QLatin1StringView', 'QString', 'QStringView',
            'QByteArrayLiteral', 'QByteArray', 'fromUtf8', 'fromLatin1')
NEVER_MARKED = ('platform/RecordWords.h', 'platform/RecordWords.cpp')


def innermost(stack):
    for name in reversed(stack):
        if name not in WRAPPERS:
            return name
    return None


def literals(text):
    """Yields (offset, value, callee) for every string literal outside comments; callee is the
    name of the innermost call whose argument list holds it."""
    i, n = 0, len(text)
    stack = []  # names of the open calls
    while i < n:
        c = text[i]
        if text.startswith('//', i):
            i = text.find('\n', i)
            i = n if i < 0 else i
        elif text.startswith('/*', i):
            i = text.find('*/', i + 2)
            i = n if i < 0 else i + 2
        elif c == '#' and (i == 0 or text[i - 1] == '\n'):
            # preprocessor lines (#include "x.h") hold no texts of the program
            j = text.find('\n', i)
            while j > 0 and text[j - 1] == '\\':
                j = text.find('\n', j + 1)
            i = n if j < 0 else j
        elif c == "'":
            j = i + 1
            while j < n and text[j] != "'":
                j += 2 if text[j] == '\\' else 1
            i = j + 1
        elif c == '"':
            raw = re.search(r'R$', text[max(0, i - 3):i])
            if raw:
                m = re.match(r'"([^(]*)\(', text[i:])
                end = text.find(')' + m.group(1) + '"', i)
                value = text[i + len(m.group(0)):end]
                yield i, value, innermost(stack)
                i = end + len(m.group(1)) + 2
                continue
            j, out = i + 1, []
            while j < n and text[j] != '"':
                if text[j] == '\\':
                    out.append(text[j:j + 2]); j += 2
                else:
                    out.append(text[j]); j += 1
            yield i, ''.join(out), innermost(stack)
            i = j + 1
        elif c == '(':
            m = re.search(r'([A-Za-z_][A-Za-z0-9_]*)\s*$', text[max(0, i - 80):i])
            stack.append(m.group(1) if m else '')
            i += 1
        elif c == ')':
            if stack:
                stack.pop()
            i += 1
        else:
            i += 1


def reads_like_words(value):
    plain = re.sub(r'%\d+|%[-+ #0-9.]*[a-zA-Z]|\\[nt"\\]', ' ', value)
    if not re.search(r'[A-Za-zÀ-ÿ]{2}', plain):
        return False
    return bool(re.search(r'[A-Za-zÀ-ÿ] +[A-Za-zÀ-ÿ¿¡«(]|[À-ÿ¿¡«»]|&[A-Za-zÀ-ÿ]|[A-Za-zÀ-ÿ]:\s*$|\.\.\.$',
                          plain))


def main():
    src, allowed_file = sys.argv[1], sys.argv[2]
    allowed = {}
    for line in open(allowed_file, encoding='utf-8'):
        if line.strip() and not line.startswith('#'):
            path, value, why = line.rstrip('\n').split('\t')
            allowed[(path, value)] = why
    used, faults = set(), []
    for folder, _, names in os.walk(src):
        for name in sorted(names):
            if not name.endswith(('.cpp', '.h', '.in')):
                continue
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, src)
            if rel.endswith(NEVER_MARKED):
                continue
            text = open(path, encoding='utf-8').read()
            for offset, value, callee in literals(text):
                if callee in MARKING or callee in NOT_SHOWN or not reads_like_words(value):
                    continue
                if (rel, value) in allowed:
                    used.add((rel, value))
                    continue
                line = text.count('\n', 0, offset) + 1
                faults.append(f'{rel}:{line}: a text for users goes through no catalogue call: "{value}"')
    for key in allowed.keys() - used:
        faults.append(f'{allowed_file}: "{key[1]}" is no longer in {key[0]}: take it off the list')
    for fault in faults:
        print(fault)
    if faults:
        print(f'{len(faults)} texts: mark them (tr, QCoreApplication::translate, QT_TRANSLATE_NOOP), '
              'or, for a text that is no text of the interface, list it with its reason in '
              f'{os.path.basename(allowed_file)}', file=sys.stderr)
        return 1
    return 0


sys.exit(main())

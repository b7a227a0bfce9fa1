#!/usr/bin/env python3
"""Lists what the game can build but the running game never reaches.

1. Every type registered by name under src/ (`Register<T>("Name")`, `RegisterOnce<T>("Name")` and the helpers that
   wrap them) that no content file places (an element of that name in content/, templates and animator graphs, the
   toolkit gallery left out) and no game code makes (`AddComponent<T>`, `make_shared<T>`, `make_unique<T>`); what
   the content build writes from other sources (the guidance table) counts as placed. A registered base of a type
   that is reached counts as reached, and so does a registered record that a reached type holds as a field, or that
   content gives as a field's element inside an element of a placed type (`<BodyChange>` inside `<Boss1891>`).
2. Every member of an enumeration that a template field or a master table column holds, which no template and no
   table row uses. A template element that leaves the field out uses the field's default; a value of a set of flags
   (an enumeration named ...Flag, ...Filter or ...Mask, or one that the code combines) uses every flag it holds.
3. A game template (content/scenes/) that places the plain `ScrollRect`: the game's lists use `ZorvanScrollRect`,
   which holds a drag back while the input gate is shut.

What the game keeps on purpose is listed in tools/placed_allow.txt, one entry a line with the reason after a colon.
An entry that the sweep no longer finds fails the check too, so that the list stays true.

    python3 tools/check_placed.py [--root DIR] [--list]
"""

import argparse
import csv
import pathlib
import re
import sys

REGISTER = re.compile(r'Register[A-Za-z]*<([A-Za-z_:0-9]+)>\(\s*(?:[A-Za-z_][A-Za-z_0-9]*\s*,\s*)?"([A-Za-z_0-9]+)"')
MADE = re.compile(r'(?:AddComponent|make_shared|make_unique)<([A-Za-z_:0-9]+)>')
CLASS_HEAD = re.compile(r'\b(?:class|struct)\s+([A-Za-z_0-9]+)(?:\s+final)?\s*(:[^{;]*)?\{')
ENUM_MACRO = re.compile(r'ZORVAN_(?:NESTED_)?ENUM\(\s*([A-Za-z_0-9]+)\s*,\s*[A-Za-z_:0-9 ]+,(.*?)\);', re.S)
ENUM_CLASS = re.compile(r'enum\s+class\s+([A-Za-z_0-9]+)\s*(?::\s*[A-Za-z_:0-9 ]+)?\{([^}]*)\}', re.S)
FIELD = re.compile(r'Field\(\s*"([A-Za-z_0-9]+)"\s*,\s*&([A-Za-z_:0-9]+)::([A-Za-z_0-9]+)\s*[,)]')
COLUMN = re.compile(r'\{\s*"([A-Za-z_0-9]+)"\s*,\s*&([A-Za-z_:0-9]+)::([A-Za-z_0-9]+)\s*\}')
MEMBER = re.compile(r'([A-Za-z_][A-Za-z_:0-9]*)\s+([A-Za-z_][A-Za-z_0-9]*)\s*(?:=\s*([^;{]+)|\{([^}]*)\})?\s*;')
NODE = re.compile(r'<!--.*?-->|<(/?)([A-Za-z_][A-Za-z_0-9]*)((?:\s+[A-Za-z_:][A-Za-z_0-9:.-]*\s*=\s*"[^"]*")*)\s*(/?)>', re.S)
TAG = re.compile(r'<([A-Za-z_][A-Za-z_0-9]*)((?:\s+[A-Za-z_:][A-Za-z_0-9:.-]*\s*=\s*"[^"]*")*)\s*/?>')
ATTRIBUTE = re.compile(r'([A-Za-z_:][A-Za-z_0-9:.-]*)\s*=\s*"([^"]*)"')
BASE_OF = re.compile(r'\.Base<([A-Za-z_:0-9]+)>')


def last(name):
    return name.split('::')[-1]


def bodies(text):
    """Class name -> (base clause, body text) for every class or struct defined in `text`."""
    found = {}
    for head in CLASS_HEAD.finditer(text):
        depth, i = 1, head.end()
        while i < len(text) and depth:
            depth += {'{': 1, '}': -1}.get(text[i], 0)
            i += 1
        bases, body = found.get(head.group(1), ('', ''))
        found[head.group(1)] = (bases + (head.group(2) or ''), body + text[head.end():i])
    return found


def enum_members(listing):
    members, value = [], -1
    listing = re.sub(r'//[^\n]*|/\*.*?\*/', '', listing, flags=re.S)
    for part in listing.split(','):
        part = part.strip()
        if not part:
            continue
        name, _, given = part.partition('=')
        name, given = name.strip(), given.strip()
        if given:
            try:
                value = int(given, 0)
            except ValueError:
                value = dict(members).get(given, value + 1)
        else:
            value += 1
        members.append((name, value))
    return members


class Source:
    def __init__(self, root):
        self.registered = {}  # registered name -> set of class names
        self.classes = {}  # class -> (bases, body)
        self.enums = {}  # enum name -> [(member, value)]
        self.fields = {}  # class -> {field name: member}
        self.columns = {}  # record class -> {column: member}
        self.reflected_bases = {}  # class -> set of base classes named in Reflect
        code = []
        for path in sorted((root / 'src').rglob('*')):
            if path.suffix not in ('.h', '.cpp'):
                continue
            text = path.read_text(errors='ignore')
            code.append(text)
            for match in REGISTER.finditer(text):
                self.registered.setdefault(match.group(2), set()).add(last(match.group(1)))
            for name, entry in bodies(text).items():
                bases, body = self.classes.get(name, ('', ''))
                self.classes[name] = (bases + entry[0], body + entry[1])
            for match in ENUM_MACRO.finditer(text):
                self.enums[match.group(1)] = enum_members(match.group(2))
            for match in ENUM_CLASS.finditer(text):
                self.enums.setdefault(match.group(1), enum_members(match.group(2)))
            for match in FIELD.finditer(text):
                self.fields.setdefault(last(match.group(2)), {})[match.group(1)] = match.group(3)
            for match in COLUMN.finditer(text):
                if path.parent.name == 'master':
                    self.columns.setdefault(last(match.group(2)), {})[match.group(1)] = match.group(3)
            for reflect in re.finditer(r'TypeBuilder<([A-Za-z_:0-9]+)>&[^{]*\{(.*?)\n\}', text, re.S):
                for base in BASE_OF.finditer(reflect.group(2)):
                    self.reflected_bases.setdefault(last(reflect.group(1)), set()).add(last(base.group(1)))
        self.code = '\n'.join(code)
        self._held, self._members = {}, {}
        self.operated = None  # enumerations that the code combines with & or |, found on first use
        self.made = {last(name) for name in MADE.findall(self.code)}

    def bases(self, name):
        clause = self.classes.get(name, ('', ''))[0]
        return set(re.findall(r'[A-Za-z_][A-Za-z_0-9]*', clause)) | self.reflected_bases.get(name, set())

    def lineage(self, name):
        """The class and every class it derives from."""
        seen, todo = set(), [name]
        while todo:
            current = todo.pop()
            if current not in seen:
                seen.add(current)
                todo.extend(self.bases(current))
        return seen

    def held(self, cls):
        """The types that `cls` names as the type of a data member, alone or inside a container."""
        if cls not in self._held:
            body = self.classes.get(cls, ('', ''))[1]
            self._held[cls] = set(re.findall(r'(?:<|\s)([A-Z][A-Za-z0-9_]*)(?:>|\s+[a-z_][A-Za-z0-9_]*\s*[;={])', body))
        return self._held[cls]

    def members(self, cls):
        """Data member -> (type, initial value) of one class."""
        if cls not in self._members:
            body = self.classes.get(cls, ('', ''))[1]
            self._members[cls] = {
                match.group(2): (last(match.group(1)), (match.group(3) or match.group(4) or '').strip())
                for match in MEMBER.finditer(body)
            }
        return self._members[cls]

    def field_record(self, cls, field, registered_classes):
        """The registered record class that the field `field` of `cls` (or its bases) holds, or None."""
        if cls is None:
            return None
        lineage = self.lineage(cls)
        # A field whose member the reflection names through a helper goes by the member's own name.
        member = next((self.fields[owner][field] for owner in lineage if field in self.fields.get(owner, {})), field)
        for owner in lineage:
            declared = self.members(owner).get(member)
            if declared and declared[0] in registered_classes:
                return declared[0]
        return None

    def member_enum(self, cls, member):
        """(enum name, default member) of a data member of `cls` or its bases whose type is a known enumeration."""
        for owner in self.lineage(cls):
            declared = self.members(owner).get(member)
            if declared and declared[0] in self.enums:
                return declared[0], last(declared[1]) if declared[1] else None
        return None


class Content:
    def __init__(self, root):
        self.elements = {}  # element name -> list of attribute dicts
        self.scroll_rects = []  # (file, line) of plain ScrollRects in game templates
        self.tables = {}  # table name -> {column: set of values}
        # Elements that the content build writes from other sources (the guidance table's rows).
        self.generated = set()
        # (parent tag path, tag, attributes) of every element below the top of a file, for the records that
        # content gives as a field of the element around them.
        self.nested = []
        for path in sorted((root / 'tools' / 'content').glob('*.cpp')):
            self.generated.update(re.findall(r'append_child\("([A-Za-z_][A-Za-z_0-9]*)"\)', path.read_text()))
        # The animator graphs place the behaviours of their states as elements too.
        paths = sorted((root / 'content').rglob('*.xml')) + sorted((root / 'content').rglob('*.animator'))
        for path in paths:
            if 'gallery' in path.relative_to(root / 'content').parts:
                continue
            # Read by pattern, not by an XML parser: the content build's reader takes texts such as "<br>" inside
            # attribute values, which a strict parser refuses.
            text = path.read_text(errors='ignore')
            for tag, attributes in TAG.findall(text):
                self.elements.setdefault(tag, []).append(dict(ATTRIBUTE.findall(attributes)))
            open_tags = []
            for node in NODE.finditer(text):
                closing, tag, attributes, empty = node.groups()
                if tag is None:
                    continue
                if closing:
                    while open_tags and open_tags.pop() != tag:
                        pass
                    continue
                if open_tags:
                    self.nested.append((tuple(open_tags), tag, dict(ATTRIBUTE.findall(attributes))))
                if not empty:
                    open_tags.append(tag)
            if path.parent.name == 'scenes':
                for number, line in enumerate(path.read_text(errors='ignore').splitlines(), 1):
                    if re.search(r'<ScrollRect\b', line):
                        self.scroll_rects.append(f'{path.relative_to(root)}:{number}')
        for path in sorted((root / 'content' / 'tables').glob('*.csv')):
            # A cell may be quoted and hold commas (a ship's attribute positions), so the rows are read as CSV.
            rows = list(csv.reader(path.read_text(errors='ignore').splitlines()))
            if not rows:
                continue
            header = rows[0]
            values = {column: set() for column in header}
            for row in rows[1:]:
                for column, cell in zip(header, row):
                    values[column].add(cell.strip())
            self.tables[path.stem] = values


def is_flags(source, enum):
    """Whether the members of `enum` are bits that a value combines."""
    if source.operated is None:
        source.operated = set(re.findall(r'\b([A-Za-z_0-9]+)\s+operator[&|]\(', source.code))
    return bool(re.search(r'(?:Flag|Filter|Mask)$', enum)) or enum in source.operated


def given_members(source, enum, text):
    """The members of `enum` that a content value reaches: the member it names or numbers, and for a set of flags
    (a number or names joined by '|' or ',') every member whose bits the value holds."""
    members = source.enums[enum]
    by_name = dict(members)
    parts = [part.strip() for part in re.split(r'[|,]', text)] if is_flags(source, enum) else [text.strip()]
    values = []
    for part in parts:
        if part in by_name:
            values.append(by_name[part])
        else:
            try:
                values.append(int(part, 0))
            except ValueError:
                pass
    if not is_flags(source, enum):
        return {name for name, value in members if value in values}
    given = 0
    for value in values:
        given |= value
    return {name for name, value in members if value in values or (value and given & value == value)}


def content_class(source, path):
    """The registered class that the innermost element of a tag path stands for, or None."""
    registered_classes = {cls for classes in source.registered.values() for cls in classes}
    current = None
    for tag in path:
        if tag in source.registered:
            current = next(iter(source.registered[tag]))
        else:
            current = source.field_record(current, tag, registered_classes)
    return current


def sweep(root):
    source, content = Source(root), Content(root)
    found = []

    # Types: reached when placed or made, then their bases and the records they hold.
    reached = set(source.made)
    for name, classes in source.registered.items():
        if name in content.elements or name in content.generated:
            reached |= classes
    registered_classes = {cls for classes in source.registered.values() for cls in classes}
    record_uses = {}  # record class -> attribute dicts of the elements that give it as a field
    for parents, tag, attributes in content.nested:
        record = source.field_record(content_class(source, parents), tag, registered_classes)
        if record:
            reached.add(record)
            record_uses.setdefault(record, []).append(attributes)
    changed = True
    while changed:
        changed = False
        for cls in list(reached):
            grown = source.bases(cls) | (source.held(cls) & registered_classes)
            if grown - reached:
                reached |= grown
                changed = True
    for name, classes in sorted(source.registered.items()):
        if not classes & reached:
            found.append(f'type {name}')

    # Enumeration members that template fields and table columns hold: a member is reached when some template or
    # table row gives it (or leaves out a field whose default it is), or when game code names it itself.
    reached_members = {}  # enum -> set of members
    holders = {}  # enum -> set of fields and columns of that type
    placed = [(name, next(iter(classes)), content.elements.get(name, []))
              for name, classes in sorted(source.registered.items())]
    # A record given as a field's element holds options of its own.
    placed += [(record, record, uses) for record, uses in sorted(record_uses.items())]
    for name, cls, uses in placed:
        if not uses:
            continue
        fields = {}
        for owner in source.lineage(cls):
            for attribute, member in source.fields.get(owner, {}).items():
                fields.setdefault(attribute, (owner, member))
        for attribute, (owner, member) in fields.items():
            typed = source.member_enum(owner, member)
            if not typed:
                continue
            enum, default = typed
            holders.setdefault(enum, set()).add(f'{name}.{attribute}')
            members = source.enums[enum]
            used = reached_members.setdefault(enum, set())
            for attributes in uses:
                text = attributes.get(attribute)
                if text is None:
                    used.add(default if default else members[0][0])
                    continue
                used |= given_members(source, enum, text)
    for record, columns in sorted(source.columns.items()):
        table = content.tables.get(record)
        if table is None:
            continue
        for column, member in columns.items():
            typed = source.member_enum(record, member)
            if not typed or column not in table:
                continue
            holders.setdefault(typed[0], set()).add(f'{record}.{column}')
            used = reached_members.setdefault(typed[0], set())
            for cell in table[column]:
                used |= given_members(source, typed[0], cell)
    for enum in sorted(holders):
        named = set(re.findall(r'\b' + enum + r'::([A-Za-z_0-9]+)', source.code))
        for member_name, _ in source.enums[enum]:
            if member_name not in reached_members[enum] and member_name not in named:
                found.append(f'value {enum}={member_name} ({", ".join(sorted(holders[enum]))})')

    for place in content.scroll_rects:
        found.append(f'plain ScrollRect {place}')
    return found


def read_allowed(path):
    allowed = {}
    for number, line in enumerate(path.read_text().splitlines(), 1):
        line = line.strip()
        if not line or line.startswith('#'):
            continue
        entry, _, reason = line.partition(':')
        if not reason.strip():
            raise SystemExit(f'{path}:{number}: "{entry.strip()}" gives no reason')
        allowed[entry.strip()] = reason.strip()
    return allowed


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--root', type=pathlib.Path, default=pathlib.Path(__file__).resolve().parent.parent)
    parser.add_argument('--list', action='store_true', help='print everything found, allowed or not')
    args = parser.parse_args()
    found = sweep(args.root)
    if args.list:
        print('\n'.join(found))
        return 0
    allowed = read_allowed(args.root / 'tools' / 'placed_allow.txt')
    # A value's entry leaves out the fields that hold it, which the sweep adds in parentheses.
    keys = {entry.split(' (')[0] for entry in found}
    def fault(entry):
        if entry.startswith('plain ScrollRect'):
            return f'{entry}: a game list is a ZorvanScrollRect, so that no drag moves it while a call is in flight'
        return f'{entry}: built, but no template, content or game code reaches it'

    failures = [fault(entry) for entry in found if entry.split(' (')[0] not in allowed]
    failures += [f'{entry}: listed in tools/placed_allow.txt, but the sweep no longer finds it; remove the entry'
                 for entry in allowed if entry not in keys]
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())

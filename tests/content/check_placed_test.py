#!/usr/bin/env python3
"""The unplaced-types sweep on a small source and content tree: a record given as a field's element inside a placed
type is reached, and so are the flags that a combined value holds."""

import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / 'tools'))
import check_placed  # noqa: E402

SOURCE = '''
ZORVAN_ENUM(SideFlag, int32_t, None = 0, Left = 1, Right = 2, Back = 4, Front = 8, Sides = 3);
ZORVAN_ENUM(Mood, int32_t, Calm = 1, Angry = 2, Both = 3);
struct Part {
    SideFlag Where = SideFlag::None;
    Mood Feeling = Mood::Calm;
    static void Reflect(TypeBuilder<Part>& type);
};
class Holder : public Component {
public:
    Part Piece;
    static void Reflect(TypeBuilder<Holder>& type);
};
void Part::Reflect(TypeBuilder<Part>& type) { type.Field("Where", &Part::Where).Field("Feeling", &Part::Feeling); }
void Holder::Reflect(TypeBuilder<Holder>& type) { type.Field("Piece", &Holder::Piece); }
void RegisterAll(TypeRegistry& registry) {
    registry.Register<Holder>("Holder");
    registry.Register<Part>("Part");
}
'''


RECORD = '''
struct Note {
    std::string Text;
    Mood Feeling = Mood::Calm;
    static const RecordColumns<Note>& Columns();
};
const RecordColumns<Note>& Note::Columns() {
    static const RecordColumns<Note> columns{{"Text", &Note::Text}, {"Feeling", &Note::Feeling}};
    return columns;
}
'''


def sweep(content, table=None, graph=None, source=SOURCE):
    """What the sweep finds over the small source with `content` as its one template and, when given, `table` as
    the rows of the master table that the source's record reads and `graph` as its one animator graph."""
    with tempfile.TemporaryDirectory() as directory:
        root = pathlib.Path(directory)
        (root / 'src' / 'master').mkdir(parents=True)
        (root / 'src' / 'Parts.h').write_text(source)
        (root / 'src' / 'master' / 'Note.h').write_text(RECORD)
        (root / 'content' / 'scenes').mkdir(parents=True)
        (root / 'content' / 'scenes' / 'Sample.xml').write_text(content)
        if table is not None:
            (root / 'content' / 'tables').mkdir()
            (root / 'content' / 'tables' / 'Note.csv').write_text(table)
        if graph is not None:
            (root / 'content' / 'anim').mkdir()
            (root / 'content' / 'anim' / 'Sample.animator').write_text(graph)
        return {entry.split(' (')[0] for entry in check_placed.sweep(root)}


class SweepTest(unittest.TestCase):
    def test_a_record_given_as_a_field_is_reached_with_its_options(self):
        found = sweep('<Template name="A"><Object name="A"><!-- <Part/> -->'
                      '<Holder><Piece Where="Sides" Feeling="3"/></Holder></Object></Template>')
        self.assertNotIn('type Part', found)
        self.assertNotIn('value SideFlag=Left', found)
        self.assertNotIn('value SideFlag=Right', found)
        # A plain enumeration's value names one member, not the bits of others.
        self.assertEqual({'value SideFlag=Back', 'value SideFlag=Front', 'value Mood=Angry'}, found)

    def test_a_number_reaches_the_flags_it_holds(self):
        found = sweep('<Template name="A"><Object name="A"><Holder><Piece Where="12"/></Holder></Object></Template>')
        self.assertEqual({'value SideFlag=Left', 'value SideFlag=Right', 'value SideFlag=Sides', 'value Mood=Angry',
                          'value Mood=Both'}, found)

    def test_a_record_element_outside_its_holder_reaches_nothing(self):
        found = sweep('<Template name="A"><Object name="A"><Holder/><Piece Where="Sides"/></Object></Template>')
        self.assertIn('type Part', found)

    def test_a_state_behaviour_of_an_animator_graph_is_reached(self):
        source = SOURCE + 'void RegisterMore(TypeRegistry& registry) { registry.Register<OnExit>("OnExit"); }\n'
        holder = '<Template name="A"><Object name="A"><Holder/></Object></Template>'
        self.assertIn('type OnExit', sweep(holder, source=source))
        graph = '<AnimatorGraph name="A"><Layer name="Base"><State name="Play"><OnExit/></State></Layer></AnimatorGraph>'
        self.assertNotIn('type OnExit', sweep(holder, graph=graph, source=source))

    def test_a_quoted_cell_with_commas_keeps_the_columns_after_it(self):
        found = sweep('<Template name="A"><Object name="A"><Holder/></Object></Template>',
                      'Text,Feeling\n"calm, then angry",2\n')
        self.assertNotIn('value Mood=Angry', found)
        self.assertIn('value Mood=Both', found)


if __name__ == '__main__':
    unittest.main()

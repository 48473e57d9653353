/*
 * Parses small documents into a delegate that writes each callback down as a string, then compares
 * the list in order. The recorder is never cleared, so a test that parses several inputs sees
 * their events run together. Input files lie in a temporary folder.
 */
#include "engine/io/SaxParser.h"

#include <gmock/gmock.h>

#include "engine/io/Files.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct Recorder : SaxDelegate {
    void startElement(void*, const char* name, const char** attributes) override {
        events.push_back(std::string("start ") + name);
        // The attributes come as one flat list, names and values by turns, ended by a null
        // pointer.
        for (; *attributes; ++attributes) events.back() += std::string(" ") + *attributes;
    }
    void endElement(void*, const char* name) override { events.push_back(std::string("end ") + name); }
    void textHandler(void*, const char* text, int length) override { events.emplace_back(text, length); }

    std::vector<std::string> events;
};

TEST(SaxParser, ARunOfTextArrivesInOneCall) {
    Recorder recorder;
    EXPECT_TRUE(SaxParser(recorder).parse(
        "<?xml version='1.0' encoding='GBK'?>"
        "<a id='1' to='北'>新版\n?x=1&amp;y=2<!-- note --><![CDATA[<3]]><b/>tail</a>"));
    // The Chinese text comes back unchanged although the declaration names GBK, and neither the
    // entity, the comment nor the CDATA section splits the run.
    EXPECT_THAT(recorder.events,
                ElementsAre("start a id 1 to 北", "新版\n?x=1&y=2<3", "start b", "end b", "tail", "end a"));
}

TEST(SaxParser, AFileCutShortFailsWithoutDeliveringHalfAText) {
    const TempFolder root;
    files::setSearchPaths({root.path()});
    files::write(root.path() + "cut.xml", "<a><b>1.0</b><c>http://half");
    Recorder recorder;
    SaxParser parser(recorder);

    EXPECT_FALSE(parser.parseFile("absent.xml"));
    EXPECT_FALSE(parser.parse(""));
    EXPECT_FALSE(parser.parseFile("cut.xml"));
    EXPECT_TRUE(parser.parse("<d/>"));
    // The text of c was still open when the input ended, so only its start tag was reported. The
    // same parser then takes a new document.
    EXPECT_THAT(recorder.events,
                ElementsAre("start a", "start b", "1.0", "end b", "start c", "start d", "end d"));
}

TEST(SaxParser, EntitiesCannotPullInOtherFiles) {
    const TempFolder root;
    files::write(root.path() + "secret", "token");
    Recorder recorder;
    SaxParser(recorder).parse("<!DOCTYPE a [<!ENTITY e SYSTEM '" + root.path() + "secret'>]><a>&e;</a>");
    EXPECT_THAT(recorder.events, ElementsAre("start a", "end a"));
}

}  // namespace
}  // namespace engine

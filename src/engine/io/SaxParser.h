#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Hears of an XML document piece by piece. The first argument of each call is the SaxParser at work.
class SaxDelegate {
public:
    virtual ~SaxDelegate() = default;

    /// The attributes are name, value, name, value and so on, up to a null.
    virtual void startElement(void* parser, const char* name, const char** attributes) = 0;
    virtual void endElement(void* parser, const char* name) = 0;
    /// All the text between two tags in one call, white space included, with entities resolved.
    virtual void textHandler(void* parser, const char* text, int length) = 0;
};

/// Reads XML, as UTF-8 whatever it declares, and tells a delegate what it finds.
class SaxParser {
public:
    explicit SaxParser(SaxDelegate& delegate) : m_delegate(delegate) {}

    /// False when the XML is not well formed. The delegate has then heard all that precedes the fault.
    bool parse(std::string_view xml);
    /// Parses the file that the name stands for. False, with nothing logged, when there is none.
    bool parseFile(const std::string& name);

private:
    bool parse(std::string_view xml, std::string_view source);
    void deliverText();

    SaxDelegate& m_delegate;
    std::string m_text;  // gathered up to the next tag: expat cuts it at line ends and entities
};

}  // namespace engine

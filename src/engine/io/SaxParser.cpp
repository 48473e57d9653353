#include "engine/io/SaxParser.h"

#include <expat.h>

#include <memory>
#include <utility>

#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace engine {

bool SaxParser::parse(std::string_view xml) {
    return parse(xml, "XML text");
}

bool SaxParser::parseFile(const std::string& name) {
    const auto xml = files::read(name);
    return xml && parse(*xml, name);
}

bool SaxParser::parse(std::string_view xml, std::string_view source) {
    const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> owner(XML_ParserCreate("UTF-8"),
                                                                             XML_ParserFree);
    XML_Parser expat = owner.get();
    if (!expat || !std::in_range<int>(xml.size())) {
        logError(source, ": too large to parse");
        return false;
    }

    m_text.clear();
    XML_SetUserData(expat, this);
    XML_SetStartElementHandler(expat, [](void* self, const char* name, const char** attributes) {
        auto* parser = static_cast<SaxParser*>(self);
        parser->deliverText();
        parser->m_delegate.startElement(parser, name, attributes);
    });
    XML_SetEndElementHandler(expat, [](void* self, const char* name) {
        auto* parser = static_cast<SaxParser*>(self);
        parser->deliverText();
        parser->m_delegate.endElement(parser, name);
    });
    XML_SetCharacterDataHandler(expat, [](void* self, const char* text, int length) {
        static_cast<SaxParser*>(self)->m_text.append(text, length);
    });

    if (XML_Parse(expat, xml.data(), static_cast<int>(xml.size()), XML_TRUE) == XML_STATUS_OK) return true;
    logError(source, ", line ", XML_GetCurrentLineNumber(expat), ": ",
             XML_ErrorString(XML_GetErrorCode(expat)));
    return false;
}

void SaxParser::deliverText() {
    if (m_text.empty()) return;
    m_delegate.textHandler(this, m_text.c_str(), static_cast<int>(m_text.size()));
    m_text.clear();
}

}  // namespace engine

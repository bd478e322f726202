/*
 * Checks the small services a plugin offers: who owns the context, what a lookup leaves behind in
 * its output arguments, and which source answers first. The services are built with a null context
 * wherever the context itself is not under test. Output variables are filled with marker values
 * before a call, so that an untouched argument can be told from one that was written.
 */
#include <cstring>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "plugin2/IPluginContext.h"
#include "varozab2/service/BaseResolverService.h"
#include "varozab2/service/ProcessingInfoService.h"
#include "varozab2/service/SelectEmptyListService.h"

namespace {

using varo::zab2::BaseResolverService;
using varo::zab2::ProcessingInfoService;

// Counts its destructions in a variable of the test, which must outlive the context because only a
// reference is held.
class ZaehlenderKontext final : public varo::plugin2::iface::IPluginContext {
public:
    explicit ZaehlenderKontext(int& geloescht) : geloescht(geloescht) {}
    ~ZaehlenderKontext() override { ++geloescht; }

private:
    int& geloescht;
};

TEST(BasePluginService, DeletesItsContextOnceAndANullOneNot) {
    int geloescht = 0;
    {
        // The raw pointer is kept for the comparison; ownership goes to the service, whose end at
        // the closing brace must raise the count to 1.
        auto* kontext = new ZaehlenderKontext(geloescht);
        varo::zab2::SelectEmptyListService service{std::unique_ptr<ZaehlenderKontext>(kontext)};
        EXPECT_EQ(service.getPluginContext(), kontext);
        EXPECT_EQ(
            static_cast<const varo::zab2::SelectEmptyListService&>(service).getPluginContext(),
            kontext);
    }
    EXPECT_EQ(geloescht, 1);
    varo::zab2::SelectEmptyListService ohne(nullptr);
    EXPECT_EQ(ohne.getPluginContext(), nullptr);
}

TEST(ProcessingInfoService, KeepsEveryPropertyOnceSetAndBetaFalse) {
    ProcessingInfoService service(nullptr);
    service.setInfo("verfahren", "TalvekQDM");
    service.setInfo("verfahren", "Anderes");
    // isBetaVersion reads false although the test set no value before, so this true is dropped
    // like the second value of the other keys.
    service.setInfo("isBetaVersion", "true");
    service.setInfo("eigenes", "1");
    service.setInfo("eigenes", "2");
    std::string wert;
    EXPECT_TRUE(service.getInfo("verfahren", wert));
    EXPECT_EQ(wert, "TalvekQDM");
    EXPECT_TRUE(service.getInfo("isBetaVersion", wert));
    EXPECT_EQ(wert, "false");
    EXPECT_TRUE(service.getInfo("eigenes", wert));
    EXPECT_EQ(wert, "1");
    wert = "unberuehrt";
    EXPECT_FALSE(service.getInfo("VERFAHREN", wert));
    EXPECT_EQ(wert, "unberuehrt");
}

TEST(SelectEmptyListService, AnswersEveryRequestWith610001008) {
    varo::zab2::SelectEmptyListService service(nullptr);
    std::map<std::string, std::string> eintraege{{"k", "v"}};
    EXPECT_EQ(service.getSelectList("", eintraege), 610001008);
    EXPECT_EQ(service.getSelectList("Laender", eintraege), 610001008);
    EXPECT_EQ(eintraege.size(), 1U);
}

const void* erzeugeSchema(std::size_t* size, std::size_t* compressedSize) {
    *size = 3;
    *compressedSize = 2;
    return "gen";
}

TEST(BaseResolverService, AsksTheGeneratorsFirstThenTheStoredSchemas) {
    static const unsigned char kDaten[] = {1, 2, 3};
    const varo::zab2::SchemaGeneratorEntry generatoren[] = {{"a.xsd", &erzeugeSchema}};
    BaseResolverService service(nullptr, generatoren, 1);
    // The null entry ends the list: no count is passed, and the parallel arrays hold a single
    // element.
    const void* zeiger[] = {kDaten, nullptr};
    const char* namen[] = {"b.xsd"};
    const std::uint32_t komprimiert[] = {3};
    const std::uint32_t groessen[] = {30};
    service.registerSchemas(zeiger, namen, komprimiert, groessen);

    const void* daten = nullptr;
    std::size_t groesse = 99;
    std::size_t gepackt = 99;
    ASSERT_TRUE(service.resolve("a.xsd", daten, groesse, gepackt));
    EXPECT_EQ(std::memcmp(daten, "gen", 3), 0);
    EXPECT_EQ(groesse, 3U);
    EXPECT_EQ(gepackt, 2U);
    ASSERT_TRUE(service.resolve("b.xsd", daten, groesse, gepackt));
    // The registered pointer itself comes back, not a copy.
    EXPECT_EQ(daten, kDaten);
    EXPECT_EQ(groesse, 30U);
    EXPECT_EQ(gepackt, 3U);
    daten = nullptr;
    // Names must match exactly, in case and without a directory. A miss sets groesse to 0 but
    // leaves gepackt at the 3 from b.xsd and daten at null.
    for (const char* unbekannt : {"B.xsd", "dir/b.xsd", ""}) {
        EXPECT_FALSE(service.resolve(unbekannt, daten, groesse, gepackt)) << unbekannt;
        EXPECT_EQ(groesse, 0U);
        EXPECT_EQ(gepackt, 3U);
        EXPECT_EQ(daten, nullptr);
    }
    std::string text = "unberuehrt";
    EXPECT_FALSE(service.getSchemaLocation(text));
    EXPECT_FALSE(service.getRootSchemaName(text));
    EXPECT_EQ(text, "unberuehrt");
    // Without texts given at construction, both getters above fail and these two answer with fixed
    // defaults.
    EXPECT_EQ(service.getInterfaceVersion(), "NN");
    EXPECT_EQ(service.getSchemaNamespace(), "");
}

TEST(BaseResolverService, NamesItsTexts) {
    std::unique_ptr<BaseResolverService> service(
        varo::zab2::createBaseResolverService(nullptr, "ort", "wurzel.xsd", "V1"));
    std::string text;
    EXPECT_TRUE(service->getSchemaLocation(text));
    EXPECT_EQ(text, "ort");
    EXPECT_TRUE(service->getRootSchemaName(text));
    EXPECT_EQ(text, "wurzel.xsd");
    EXPECT_EQ(service->getInterfaceVersion(), "V1");
}

}  // namespace

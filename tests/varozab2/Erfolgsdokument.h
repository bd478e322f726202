#pragma once

namespace testhilfe {

/// The result document of a transaction without errors and hints, byte for byte.
inline constexpr const char* kErfolgsdokument =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
    "<VaroBearbeiteVorgang xmlns=\"http://talvek.example/VaroXML/1.0/VaroBearbeiteVorgang\">\r\n"
    "\t<Erfolg/>\r\n"
    "</VaroBearbeiteVorgang>";

}  // namespace testhilfe

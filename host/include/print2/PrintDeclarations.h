#pragma once

namespace varo::print2 {

/// The host's print engine, which lays out a page description into a PDF.
class IPrintEngine;
/// The host's print parameters, which a module hands on to the engine unread.
class Druckparameter;

}  // namespace varo::print2

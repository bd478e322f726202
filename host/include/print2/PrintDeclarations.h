#pragma once

/// Forward declarations of the print framework, for interfaces that pass its objects by pointer
/// or reference only. The definitions stand in the headers named after each class.
namespace varo::print2 {

/// The host's print engine (IPrintEngine.h).
class IPrintEngine;
/// The host's print parameters, which a module hands on to the engine (Druckparameter.h).
class Druckparameter;
/// What the engine sees of one data block (IPrintDaten.h).
class IPrintDaten;
class IPrintDatenIterator;
class IPrintIdentifier;
/// The classes a module offers the engine by name (ObjectFactory.h).
class ObjectFactory;
class ObjectAllocatorBase;
class BaseObject;

}  // namespace varo::print2

#pragma once

namespace varo::plugin2::iface {
class IHostLogger;
}

namespace varo::zab2 {

/// Logs the entry into a function when built and the exit when destroyed, however the function
/// ends, both at one level through the host log taken at construction (nothing without one).
/// Lives on the stack of the traced function; `name` must outlive the object.
class TraceScope {
public:
    TraceScope(int stufe, const char* name);
    ~TraceScope();

    TraceScope(const TraceScope&) = delete;
    TraceScope& operator=(const TraceScope&) = delete;

private:
    plugin2::iface::IHostLogger* logger;
    int stufe;
    const char* name;
};

}  // namespace varo::zab2

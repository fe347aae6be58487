// Kernel messages: silent by default, written to a log file only while an
// import asks for one.
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_PrinterOStream.hxx>

#include "interop_impl.hxx"

namespace {

// OpenCASCADE's messenger starts with a printer on standard output; the STEP
// reader and writer report through it. A library must not write to the
// host's console, so the printer goes when the library is loaded.
struct silence_default_messenger {
    silence_default_messenger() {
        try {
            Message::DefaultMessenger()->RemovePrinters(STANDARD_TYPE(Message_PrinterOStream));
        } catch (...) {
        }
    }
};
const silence_default_messenger silence_at_load;

}  // namespace

struct message_log_scope::impl {
    Handle(Message_Printer) printer;
};

message_log_scope::message_log_scope(const std::string& log_path) {
    if (log_path.empty()) return;
    try {
        auto p = std::make_unique<impl>();
        p->printer = new Message_PrinterOStream(log_path.c_str(), Standard_True, Message_Info);
        Message::DefaultMessenger()->AddPrinter(p->printer);
        impl_ = std::move(p);
    } catch (...) {
        impl_.reset();
    }
}

message_log_scope::~message_log_scope() {
    if (!impl_) return;
    try {
        Message::DefaultMessenger()->RemovePrinter(impl_->printer);
    } catch (...) {
    }
}

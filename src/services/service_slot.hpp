#pragma once

#include <memory>
#include <stdexcept>
#include <utility>

namespace slots {

/// Owns one app-wide service from its turn in the start-up order on. Only the code that creates or calls the
/// service needs its header.
template <class Service>
class ServiceSlot {
public:
    ServiceSlot() = default;
    ServiceSlot(const ServiceSlot&) = delete;
    ServiceSlot& operator=(const ServiceSlot&) = delete;

    /// Creates the service, as the class `Made`, unless it exists already. True when it is new.
    template <class Made = Service, class... Args>
    bool createOnce(Args&&... args) {
        if (service_) return false;
        service_ = std::make_shared<Made>(std::forward<Args>(args)...);
        return true;
    }

    explicit operator bool() const { return service_ != nullptr; }
    Service* operator->() const {
        if (!service_) throw std::logic_error("A service was used before it was created");
        return service_.get();
    }
    Service& operator*() const { return *operator->(); }

private:
    // Not shared with anyone: unlike a unique_ptr, it can be destroyed where the class is only declared.
    std::shared_ptr<Service> service_;
};

}  // namespace slots

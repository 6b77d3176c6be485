#pragma once
#include <string>

#include "engine/core/Delegate.h"

namespace engine {

enum class RuntimePlatform { LinuxPlayer = 13, Android = 11, IPhonePlayer = 8, WindowsEditor = 7 };

// Application and device information, the frame-rate target, focus and quitting.
class Application {
public:
    static int targetFrameRate();
    static void set_targetFrameRate(int fps);
    static bool isFocused();
    static const std::string& version();
    static const std::string& identifier();
    static const std::string& productName();
    static const std::string& systemLanguage();
    static const std::string& deviceModel();
    static const std::string& operatingSystem();
    static RuntimePlatform platform();
    static bool isEditor() { return false; }
    static void SetInfo(const std::string& version, const std::string& identifier, const std::string& productName);
    static void SetDevice(const std::string& model, const std::string& os, const std::string& language);
    // Opening a link goes through this hook (the link-opener service records it).
    static void OpenURL(const std::string& url);
    static Delegate<void(const std::string&)>& urlOpener();
    static void Quit();
    static bool quitRequested();
};

}  // namespace engine

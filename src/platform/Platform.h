#pragma once

class Camera;
class Clock;
class Device;
class HttpClient;
class Keyboard;
class LifeCycle;
class LinkLauncher;
class PhotoLibrary;
class ProtectedStore;
class Storage;

/// All that the application asks of a device. The services are borrowed, and outlive the application.
struct Platform {
    Clock &clock;
    Storage &storage;
    ProtectedStore &protectedStore;
    HttpClient &http;
    LinkLauncher &links;
    Keyboard &keyboard;
    LifeCycle &lifeCycle;
    Device &device;
    Camera &camera;
    PhotoLibrary &photoLibrary;
};

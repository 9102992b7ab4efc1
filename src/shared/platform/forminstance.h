#pragma once

// One instance of each window for the whole run, created at first reference, its load steps
// run once; unload() destroys it and the next reference creates a fresh one.
template <typename Form> class FormInstance {
public:
    static Form& instance()
    {
        if (!s_instance) {
            s_instance = new Form;
            s_instance->Form_Load();
        }
        return *s_instance;
    }
    static Form* existing() { return s_instance; }
    static void unload()
    {
        delete s_instance;
        s_instance = nullptr;
    }

protected:
    FormInstance() = default;
    ~FormInstance()
    {
        if (s_instance == static_cast<Form*>(this))
            s_instance = nullptr;
    }

private:
    static inline Form* s_instance = nullptr;
};

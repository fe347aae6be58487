"""The kelvara module as a script uses it: plug-ins and classes listed, a
retaining plate built and measured against the hand sum, files written,
the plug-in's refusals raised with its message, other threads running while
a build runs."""
import math
import os
import subprocess
import sys
import threading
import time

import pytest

import kelvara

# The retaining plate DOBRA, 8 thick: per end a slot 9 wide from 2.5 up,
# running from the hole axis to the end, the counterbore's other half
# (diameter 9) and the hole (diameter 5.5) below the slot; a chamfer C on each
# vertical corner.
def plate_volume(L, W, P, C):
    per_end = (L / 2 - P / 2) * 9 * 5.5 + math.pi * 4.5**2 / 2 * 5.5 + math.pi * 2.75**2 * 2.5
    return L * W * 8 - 2 * per_end - 4 * C * C / 2 * 8


def plate(**extra):
    dims = dict(L=60, W=20, P=40, C=1)
    dims.update(extra)
    return kelvara.build("ostrave", 6, type="DOBRA", engrave=False, **dims)


def test_plugins_and_classes_are_listed():
    found = {p["plugin"]: p for p in kelvara.plugins()}
    assert found["ostrave"]["entry"] == 16
    assert found["ostrave"]["classes"] == len(kelvara.classes("ostrave"))
    assert os.path.isfile(found["ostrave"]["path"])
    classes = {c["class_type"]: c for c in kelvara.classes("ostrave")}
    assert {6, 13} <= classes.keys()
    assert all(c["class"] and c["description"] for c in classes.values())


def test_plate_is_one_valid_solid_of_the_hand_worked_size():
    part = plate(order="DOBRA60-20")
    assert part.plugin == "ostrave"
    assert part.errors == [] and part.warnings == []
    assert len(part.bodies) == 1
    body = part.bodies[0]
    assert body.valid and body.problem == ""
    assert body.name.startswith("DOBRA60-20")
    assert body.volume == pytest.approx(plate_volume(60, 20, 40, 1), rel=1e-6)
    assert body.area > 0
    low, high = body.box
    assert low == pytest.approx((-30, -10, 0), abs=1e-6)
    assert high == pytest.approx((30, 10, 8), abs=1e-6)
    assert body.colour == pytest.approx((180 / 255,) * 3, abs=1e-3)
    assert len(part.position) == 3


def test_inputs_reach_the_plug_in_as_the_command_sends_them():
    # The class found from the Type alone, a colour, a dimension as a text,
    # and a key given to no purpose named in the warnings.
    part = kelvara.build("ostrave", type="DOBRA", engrave=False, color=(255, 0, 0),
                         L="60", W=20.0, P=40, C=1, Q=3)
    body = part.bodies[0]
    assert body.volume == pytest.approx(plate_volume(60, 20, 40, 1), rel=1e-6)
    assert body.colour == pytest.approx((1, 0, 0), abs=1e-3)
    assert any("Q" in w for w in part.warnings)


def test_the_plug_in_refusing_raises_its_message():
    with pytest.raises(kelvara.BuildError) as e:
        kelvara.build("ostrave", 999, L=60)
    assert e.value.messages == ["Without this type of program!"]
    assert "Without this type of program!" in str(e.value)
    assert isinstance(e.value, kelvara.Error) and isinstance(e.value, RuntimeError)


# The host tests' box plug-in: class 1 one box X by Y by Z, 2 two boxes side
# by side (position 1, 2, 3), 3 a model without bodies ("nothing built"),
# 4 throws, 6 a box and an error message, 7 a box and a notice, 8 no model
# and whether engraving is on.
BOX = os.environ.get("TESTBOX_LIBRARY", "")
needs_box = pytest.mark.skipif(not os.path.isfile(BOX), reason="the box plug-in is not built")


def box(cls, **extra):
    return kelvara.build(BOX, cls, X=10, Y=20, Z=30, **extra)


@needs_box
def test_messages_sorted_and_position_handed_back():
    two = box(2, order="BOX-1")
    assert two.position == (1, 2, 3)
    assert [b.name for b in two.bodies] == ["BOX-1_1", "BOX-1_2"]
    assert [b.volume for b in two.bodies] == pytest.approx([6000, 6000])
    low, high = two.bodies[1].box
    assert low == pytest.approx((20, 0, 0)) and high == pytest.approx((30, 20, 30))
    error = box(6)
    assert error.errors == ["Error in api_kvz_solid_cylinder:base radius must be greater than zero"]
    assert error.notices == [] and len(error.bodies) == 1
    notice = box(7)
    assert notice.notices == ["SC<--->BOX"] and notice.errors == []


@needs_box
@pytest.mark.parametrize("cls, messages", [
    (3, ["nothing built", "No body was made for the part"]),
    (4, ["Error in Build:the box fell over"]),
])
def test_no_bodies_or_a_throw_raise_build_error(cls, messages):
    with pytest.raises(kelvara.BuildError) as e:
        box(cls)
    assert e.value.messages == messages
    assert str(e.value) == "; ".join(messages)


@needs_box
def test_engrave_switches_one_build_only():
    def engraving(**how):
        with pytest.raises(kelvara.BuildError) as e:
            box(8, **how)
        return e.value.messages

    assert "KELVARA_PART_NUMBER" not in os.environ
    assert engraving(engrave=False) == ["not engraved"]
    assert engraving() == ["engraved"]  # the sample root's setting
    assert engraving(engrave=True) == ["engraved"]


@pytest.mark.parametrize("call, error", [
    (lambda: kelvara.build("no-such-plugin", 6), ValueError),
    (lambda: kelvara.classes("no-such-plugin"), ValueError),
    (lambda: kelvara.build("ostrave", type="NO-SUCH-TYPE", L=60), ValueError),
    (lambda: kelvara.build("ostrave", 6, color=(255, 0), L=60), ValueError),
    (lambda: kelvara.build("ostrave", 6, color=(300, 0, 0), L=60), ValueError),
    (lambda: kelvara.build("ostrave", 6, L=[60]), TypeError),
    (lambda: kelvara.build("ostrave", "6", L=60), TypeError),
    (lambda: kelvara.build("ostrave", 10**12, L=60), ValueError),
])
def test_wrong_calls_raise_before_building(call, error):
    with pytest.raises(error):
        call()


@pytest.mark.parametrize("name, head", [
    ("plate.step", b"ISO-10303-21;"),
    ("plate.STP", b"ISO-10303-21;"),
    ("plate.glb", b"glTF"),
    ("plate.stl", None),
])
def test_write_by_extension(tmp_path, name, head):
    path = tmp_path / name
    plate().write(path)
    data = path.read_bytes()
    assert len(data) > 100
    if head:
        assert data.startswith(head)


def test_write_refusals(tmp_path):
    part = plate()
    with pytest.raises(ValueError):
        part.write(str(tmp_path / "plate.iges"))
    with pytest.raises(OSError, match="no-folder"):
        part.write(str(tmp_path / "no-folder" / "plate.step"))
    assert list(tmp_path.iterdir()) == []


def test_other_threads_run_while_a_build_runs():
    # Holding the interpreter lock through the build would leave the main
    # thread at most a tick or two before the worker ends.
    done = []
    worker = threading.Thread(target=lambda: done.append(
        kelvara.build("ostrave", 13, type="DRUMO", engrave=False, D=8, T=20, S=10, L=80, N=9,
                      A=15, ll=40, F=30, W=35, H=12, d1=14, tt=4, t1=8.6, C=2)))
    ticks = 0
    worker.start()
    while worker.is_alive():
        ticks += 1
        time.sleep(0.0005)
    worker.join()
    assert len(done) == 1 and done[0].bodies
    assert ticks > 5


def test_builds_from_several_threads_each_come_back_whole():
    parts = [None] * 4

    def run(i):
        parts[i] = plate(C=i * 0.5)

    threads = [threading.Thread(target=run, args=(i,)) for i in range(4)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    for i, part in enumerate(parts):
        assert part.bodies[0].valid
        assert part.bodies[0].volume == pytest.approx(plate_volume(60, 20, 40, i * 0.5), rel=1e-6)


def test_the_one_line_example_runs_in_a_fresh_interpreter():
    line = ("import kelvara; print(kelvara.build('ostrave', 6, type='DOBRA', L=60, W=20, P=40, C=1)"
            ".bodies[0].volume)")
    out = subprocess.run([sys.executable, "-c", line], capture_output=True, text=True, check=True)
    assert float(out.stdout) > 0

"""zel.line over arrays: each set of numbers is the line its scalars give, a refused one NaN in its place with one
warning; zel.pdrop's unrounded figures; zel.if97.state's phase. (Its answers and refusals beside zel's: test_faces.)"""
import numpy as np
import pytest

import zel

WATER = dict(size=2, flow_unit="gpm", density=62.4, viscosity=1, fittings=["90 elbow:2", "gate valve"])
GAS = dict(gas=True, size=2, viscosity=0.011, molecular_weight=16, temperature=60, inlet_pressure=100)


def scalars(out, index):
    """One line's figures out of an array answer, parts included."""
    figures = {key: float(v[index]) for key, v in out.items() if key != "parts"}
    return figures, [(p["name"], float(p["k"][index]), float(p["pressure_drop"][index])) for p in out["parts"]]


@pytest.mark.parametrize("common,arrays", [
    (WATER, dict(flow=[50, 100, 150], length=[[10], [100]], elevation=[[-5], [20]])),
    (GAS, dict(flow=[500, 1000, 2000], length=[[10], [1000]])),
    (GAS, dict(outlet_pressure=[95, 90, 80], length=[[10], [1000]], z=[[0.9], [1]])),
])
def test_arrays_broadcast_to_the_lines_their_scalars_give(common, arrays):
    out = zel.line(**common, **arrays)
    shape = np.broadcast_shapes(*[np.shape(v) for v in arrays.values()])
    assert out["total"].shape == shape and all(p["k"].shape == shape for p in out["parts"])
    for index in np.ndindex(shape):
        one = zel.line(**common, **{key: np.broadcast_to(v, shape)[index] for key, v in arrays.items()})
        assert scalars(out, index) == scalars(one, ())


def test_a_refused_line_is_nan_in_its_place_with_one_warning():
    with pytest.warns(RuntimeWarning) as caught:
        out = zel.line(**GAS, flow=[1000, 1e6, 2000, 1e7], length=100)
    assert len(caught) == 1
    assert str(caught[0].message).startswith("2 lines refused (NaN): the flow would choke")
    assert np.isnan(out["total"][[1, 3]]).all() and np.isnan(out["parts"][0]["k"][1])
    assert out["total"][0] == zel.line(**GAS, flow=1000, length=100)["total"]
    with pytest.warns(RuntimeWarning, match=r"^1 line refused \(NaN\): flow must be a number, such as 12, -40, 0.5 "
                                            r"or 1.5e3; got 'nan'$"):
        assert np.isnan(zel.line(**WATER, flow=[100, np.nan], length=1)["total"][1])


def test_what_no_set_of_numbers_can_mend_is_a_value_error():
    # Refused for the call whichever number comes first: a line refused for its numbers does not hide it.
    with pytest.raises(ValueError, match="^density_unit: |^unknown density_unit"):
        zel.line(**WATER, flow=[0, 100], length=1, density_unit="kg/m")
    with pytest.raises(ValueError, match="^length is required$"):
        zel.line(**WATER, flow=100)
    with pytest.raises(ValueError, match="^molecular_weight goes with gas$"):
        zel.line(**WATER, flow=100, length=1, molecular_weight=16)
    with pytest.raises(TypeError, match="^fittings must be a list"):
        zel.line(**{**WATER, "fittings": "gate valve"}, flow=100, length=1)
    with pytest.raises(TypeError, match="^gas must be True or False"):
        zel.line(**WATER, flow=100, length=1, gas="no")


def test_unrounded_pdrop_is_the_figure_the_page_rounds():
    values = (2, np.array([10000, 200000, 5e6]), 62.4, 1)
    shown = zel.pdrop(*values, pdrop_unit="psi/100 ft")
    full = zel.pdrop(*values, rounded=False)
    assert full["pressure_drop"][0] == pytest.approx(shown["pressure_drop"][0], abs=5e-5)
    assert full["reynolds"][0] != shown["reynolds"][0] and round(full["reynolds"][0]) == shown["reynolds"][0]
    # The page shows "Too high..." past 1000 psi/100 ft: a figure only unrounded.
    assert np.isnan(shown["pressure_drop"][2]) and full["pressure_drop"][2] >= 1000
    # The line's straight pipe is the page's figure per 100 ft.
    line = zel.line(size=2, flow=values[1][:2], density=62.4, viscosity=1, length=100)
    page = zel.pdrop(line["inside_diameter_in"], values[1][:2], 62.4, 1, rounded=False)
    assert line["pressure_drop_per_100_ft"] == pytest.approx(page["pressure_drop"], rel=1e-12)


def test_if97_phase_names_each_state():
    with pytest.warns(RuntimeWarning):
        got = zel.if97.state(p=[1, 1, 30, 150], T=[300, 500, 700, 500])
    assert got["phase"].tolist() == ["liquid", "vapour", "supercritical", ""]
    assert str(zel.if97.state(p=1, x=0.3)["phase"]) == "two-phase"

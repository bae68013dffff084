object Form1: TTestForm
object N0: TTestWidget
object N1: TTestWidget
object N2: TTestWidget
object N3: TTestWidget
object N4: TTestWidget
object N5: TTestWidget
object N6: TTestWidget
object N7: TTestWidget
object N8: TTestWidget
object N9: TTestWidget
object N10: TTestWidget
object N11: TTestWidget
object N12: TTestWidget
object N13: TTestWidget
object N14: TTestWidget
object N15: TTestWidget
object N16: TTestWidget
object N17: TTestWidget
object N18: TTestWidget
object N19: TTestWidget
object N20: TTestWidget
object N21: TTestWidget
object N22: TTestWidget
object N23: TTestWidget
object N24: TTestWidget
object N25: TTestWidget
object N26: TTestWidget
object N27: TTestWidget
object N28: TTestWidget
object N29: TTestWidget
object N30: TTestWidget
object N31: TTestWidget
object N32: TTestWidget
object N33: TTestWidget
object N34: TTestWidget
object N35: TTestWidget
object N36: TTestWidget
object N37: TTestWidget
object N38: TTestWidget
object N39: TTestWidget
object N40: TTestWidget
object N41: TTestWidget
object N42: TTestWidget
object N43: TTestWidget
object N44: TTestWidget
object N45: TTestWidget
object N46: TTestWidget
object N47: TTestWidget
object N48: TTestWidget
object N49: TTestWidget
object N50: TTestWidget
object N51: TTestWidget
object N52: TTestWidget
object N53: TTestWidget
object N54: TTestWidget
object N55: TTestWidget
object N56: TTestWidget
object N57: TTestWidget
object N58: TTestWidget
object N59: TTestWidget
object N60: TTestWidget
object N61: TTestWidget
object N62: TTestWidget
object N63: TTestWidget
object N64: TTestWidget
object N65: TTestWidget
object N66: TTestWidget
object N67: TTestWidget
object N68: TTestWidget
object N69: TTestWidget
object N70: TTestWidget
object N71: TTestWidget
object N72: TTestWidget
object N73: TTestWidget
object N74: TTestWidget
object N75: TTestWidget
object N76: TTestWidget
object N77: TTestWidget
object N78: TTestWidget
object N79: TTestWidget
object N80: TTestWidget
object N81: TTestWidget
object N82: TTestWidget
object N83: TTestWidget
object N84: TTestWidget
object N85: TTestWidget
object N86: TTestWidget
object N87: TTestWidget
object N88: TTestWidget
object N89: TTestWidget
object N90: TTestWidget
object N91: TTestWidget
object N92: TTestWidget
object N93: TTestWidget
object N94: TTestWidget
object N95: TTestWidget
object N96: TTestWidget
object N97: TTestWidget
object N98: TTestWidget
object N99: TTestWidget
object N100: TTestWidget
object N101: TTestWidget
object N102: TTestWidget
object N103: TTestWidget
object N104: TTestWidget
object N105: TTestWidget
object N106: TTestWidget
object N107: TTestWidget
object N108: TTestWidget
object N109: TTestWidget
object N110: TTestWidget
object N111: TTestWidget
object N112: TTestWidget
object N113: TTestWidget
object N114: TTestWidget
object N115: TTestWidget
object N116: TTestWidget
object N117: TTestWidget
object N118: TTestWidget
object N119: TTestWidget
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
